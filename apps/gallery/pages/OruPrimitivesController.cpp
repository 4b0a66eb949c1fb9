/*
 * Keeps the selected, hovered and active objects of the page and answers queries about them by
 * identity. Each event is logged first, then handled; Follow updates the model when the selected
 * or hovered object changes, and the view asks IsSelected and IsPreSelected while painting.
 */
#include "OruPrimitivesController.h"

#include "OruEnvironment.h"

#include <cstdio>

ORU_IMPLEMENT_CLASS(OruPrimitivesController, OruIViewController, "OruGallery");

namespace {
OruPrimitivesTile* TileOf(const OruBaseUnknown_var& obj) {
    return obj ? dynamic_cast<OruPrimitivesTile*>(obj->GetIdentity()) : nullptr;
}
} // namespace

OruPrimitivesController::OruPrimitivesController(OruPrimitivesModel* model)
    : _model(model), _logging(OruGetEnv("ORU_GALLERY_LOG_CONTROLLER") != nullptr) {}

void OruPrimitivesController::Log(const char* call, const OruBaseUnknown_var& obj) const {
    if (!_logging)
        return;
    OruPrimitivesTile* tile = TileOf(obj);
    std::printf("controller %s %s\n", call, tile ? tile->GetName().c_str() : "-");
    std::fflush(stdout);
}

void OruPrimitivesController::Follow(OruBaseUnknown_var& held, const OruBaseUnknown_var& obj) {
    // Moves within one tile can repeat the same object; returning here spares the model an update
    // for each of them.
    if (OruIsSameObject(obj, held))
        return;
    held = obj;
    _model->Update(); // the view shows the change
}

HRESULT OruPrimitivesController::OnSelect(const OruBaseUnknown_var& obj) {
    Log("OnSelect", obj);
    Follow(_selected, obj);
    return S_OK;
}

HRESULT OruPrimitivesController::OnActivate(const OruBaseUnknown_var& obj) {
    Log("OnActivate", obj);
    _active = obj;
    // Activating the outlines tile updates the model through ToggleAntiAliasing(); for other
    // objects just _active changes, without an update.
    OruPrimitivesTile* tile = TileOf(obj);
    if (tile && tile->GetKind() == OruPrimitivesTile::Outlines)
        _model->ToggleAntiAliasing();
    return S_OK;
}

HRESULT OruPrimitivesController::OnContext(const OruBaseUnknown_var& obj) {
    Log("OnContext", obj);
    return S_OK;
}

HRESULT OruPrimitivesController::OnMoveOver(const OruBaseUnknown_var& obj) {
    Log("OnMoveOver", obj);
    Follow(_hovered, obj);
    return S_OK;
}

int OruPrimitivesController::IsSelected(const OruBaseUnknown_var& obj) {
    // Null never counts as selected, even while nothing is held.
    return obj && OruIsSameObject(obj, _selected) ? 1 : 0;
}

int OruPrimitivesController::IsPreSelected(const OruBaseUnknown_var& obj) {
    return obj && OruIsSameObject(obj, _hovered) ? 1 : 0;
}

int OruPrimitivesController::IsActive(const OruBaseUnknown_var& obj) {
    return obj && OruIsSameObject(obj, _active) ? 1 : 0;
}
