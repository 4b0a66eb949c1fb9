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

HRESULT OruPrimitivesController::OnSelect(const OruBaseUnknown_var& obj) {
    Log("OnSelect", obj);
    if (OruIsSameObject(obj, _selected))
        return S_OK;
    _selected = obj;
    _model->Update();
    return S_OK;
}

HRESULT OruPrimitivesController::OnActivate(const OruBaseUnknown_var& obj) {
    Log("OnActivate", obj);
    _active = obj;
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
    if (OruIsSameObject(obj, _hovered))
        return S_OK;
    _hovered = obj;
    _model->Update();
    return S_OK;
}

int OruPrimitivesController::IsSelected(const OruBaseUnknown_var& obj) {
    return obj && OruIsSameObject(obj, _selected) ? 1 : 0;
}

int OruPrimitivesController::IsPreSelected(const OruBaseUnknown_var& obj) {
    return obj && OruIsSameObject(obj, _hovered) ? 1 : 0;
}

int OruPrimitivesController::IsActive(const OruBaseUnknown_var& obj) {
    return obj && OruIsSameObject(obj, _active) ? 1 : 0;
}
