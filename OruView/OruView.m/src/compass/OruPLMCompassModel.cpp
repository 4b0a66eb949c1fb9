/*
 * Turns the current selection into labels for the text overlay. UpdateView is the centre: it
 * empties the lists, lets the filter fill them for the current mode and selection, subscribes to
 * the labels' visibility and announces the change. The overlay's queries then read the stored
 * lists, or pass on to the interfaces of the single label object. A selection change during an
 * undo only leaves a mark, and the update runs when the undo ends.
 */
#include "OruPLMCompassModel.h"

#include "OruAfrPLMCompassServices.h"
#include "OruIObjectSetViewModel.h"
#include "OruIPLMCompassEventModel.h"
#include "OruIPLMCompassFilter2.h"
#include "OruIPLMCompassHyperlinkCmd.h"
#include "OruIPLMCompassLabel2.h"
#include "OruIPLMCompassLabelCmd.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassModel, OruViewModel, ORUVIEW_FRAMEWORK);

// The label overlay's model interfaces.
namespace {
using ObjectSetDelegate = OruIObjectSetViewModelDelegate<OruPLMCompassModel>;
using Overlay2Delegate = OruITextOverlayViewModel2Delegate<OruPLMCompassModel>;
using Overlay3Delegate = OruITextOverlayViewModel3Delegate<OruPLMCompassModel>;
using Overlay4Delegate = OruITextOverlayViewModel4Delegate<OruPLMCompassModel>;
} // namespace
ORU_DECLARE_DELEGATION(OruPLMCompassModel, OruIObjectSetViewModel, ObjectSetDelegate);
ORU_DECLARE_DELEGATION(OruPLMCompassModel, OruITextOverlayViewModel2, Overlay2Delegate);
ORU_DECLARE_DELEGATION(OruPLMCompassModel, OruITextOverlayViewModel3, Overlay3Delegate);
ORU_DECLARE_DELEGATION(OruPLMCompassModel, OruITextOverlayViewModel4, Overlay4Delegate);

// These flags are static, so the models share one undo and redo state.
bool OruPLMCompassModel::_isUndoing = false;
bool OruPLMCompassModel::_isRedoing = false;
bool OruPLMCompassModel::_needsUpdate = false;

OruPLMCompassModel::OruPLMCompassModel(const OruBaseUnknown_var& filter) : _filter(filter) {
    // Makes the event extension the host may attach to compass models; the answer is not kept.
    OruBaseUnknown* events = nullptr;
    if (QueryInterface(OruIPLMCompassEventModel::ClassId(), &events) == S_OK && events)
        events->Release();
}

OruPLMCompassModel::~OruPLMCompassModel() { ClearListOfSelectedObject(); }

// Copies both parts of the mode and rebuilds the labels at once, even when the mode is unchanged.
void OruPLMCompassModel::SetMode(const OruPLMCompassMode& mode) {
    _mode.SetMode(mode.GetMode());
    _mode.SetSimulationMode(mode.GetSimulationMode());
    UpdateView();
}

void OruPLMCompassModel::OnSelectionChanged() {
    if (_isUndoing) {
        // The labels are not rebuilt while the undo is still running. However many selection
        // changes it causes, OnAfterUndo makes one update for them.
        _needsUpdate = true;
        return;
    }
    UpdateView();
}

void OruPLMCompassModel::OnBeforeUndo() { _isUndoing = true; }

void OruPLMCompassModel::OnAfterUndo() {
    // Lowered before the deferred update, so that a selection change arriving from then on is
    // handled directly.
    _isUndoing = false;
    RunDeferredUpdate();
}

// Does nothing unless a selection change was held back; the mark is cleared either way, so one
// change is not handled twice.
void OruPLMCompassModel::RunDeferredUpdate() {
    if (_needsUpdate)
        UpdateView();
    _needsUpdate = false;
}

void OruPLMCompassModel::OnBeforeRedo() { _isRedoing = true; }

void OruPLMCompassModel::OnAfterRedo() {
    _isRedoing = false;
    RunDeferredUpdate();
}

void OruPLMCompassModel::ClearListOfSelectedObject() {
    // Cookies pair with objects by position only when every object got one.
    if (_visibilityCookies.Size() == _objects.Size() && _visibilityCookies.Size() >= 1) {
        // These lists count from 1, and the cookie at i belongs to the object at i.
        for (int i = 1; i <= _objects.Size(); ++i) {
            OruIPLMCompassLabel2_var label(_objects[i].Get());
            if (label)
                label->UnsubscribeVisibility(this, _visibilityCookies[i]);
        }
    }
    // Unsubscribing reads both the objects and the cookies, so the lists are emptied only after
    // it.
    _visibilityCookies.RemoveAll();
    _objects.RemoveAll();
    _visibleObjects.RemoveAll();
}

void OruPLMCompassModel::RebuildVisibleObjects() {
    _visibleObjects.RemoveAll();
    for (const OruBaseUnknown_var& object : _objects) {
        OruIPLMCompassLabel2_var label(object.Get());
        // An object without the OruIPLMCompassLabel2 interface cannot say whether it is visible
        // and counts as shown.
        if (!label || label->IsVisible())
            _visibleObjects.Append(object);
    }
}

// Rebuilds everything from the selection. The old subscriptions go first, while their objects are
// still listed. Without a usable filter the lists stay empty, and Update still runs so that the
// old labels disappear.
void OruPLMCompassModel::UpdateView() {
    ClearListOfSelectedObject();
    _properties.RemoveAll();
    _legend.RemoveAll();
    OruIPLMCompassFilter2_var filter2(_filter.Get());
    // The older interface is asked for only when the newer one is missing, so just one of them
    // fills the lists. Only the newer one fills _legend, which otherwise stays empty.
    OruIPLMCompassFilter_var filter(filter2 ? nullptr : _filter.Get());
    if (filter2 || filter) {
        OruListPtrOruPathElement paths;
        GetSelectionPaths(paths);
        // A very large selection is not labelled.
        if (paths.Size() < OruGetMaxSelectionMove()) {
            if (filter2)
                filter2->Fill(_mode, paths, _objects, _properties, _legend);
            else
                filter->Fill(_mode, paths, _objects, _properties);
        }
        // The paths are released here even when the selection was too large to be labelled. The
        // list counts from 1 and may hold null entries.
        for (int i = paths.Size(); i >= 1; --i)
            if (paths[i])
                paths[i]->Release();
    }
    for (const OruBaseUnknown_var& object : _objects) {
        OruIPLMCompassLabel2_var label(object.Get());
        if (label)
            _visibilityCookies.Append(label->SubscribeVisibility(
                this, [this](const OruCallbackInfo& info) { OnVisibility(info); }, nullptr));
    }
    // Must follow the filling of _objects and come before Update, because GetObjects hands out the
    // list built here.
    RebuildVisibleObjects();
    Update();
}

// Only the visible list is rebuilt. The filter's objects are unchanged, and a call to UpdateView
// would drop the subscriptions in the middle of one of their own callbacks.
void OruPLMCompassModel::OnVisibility(const OruCallbackInfo&) {
    RebuildVisibleObjects();
    Update();
}

// Gives the visible objects only; hidden ones stay in _objects with their subscriptions.
HRESULT OruPLMCompassModel::GetObjects(OruListValOruBaseUnknown_var& out) {
    out = _visibleObjects;
    return S_OK;
}

OruPathElement* OruPLMCompassModel::GetPath(const OruBaseUnknown_var& object) {
    OruIPLMCompassLabel_var label(object.Get());
    OruPathElement* path = label ? label->GetPath() : nullptr;
    // The added reference belongs to the caller, who must release it. Null means that the object
    // has no label interface or no path.
    if (path)
        path->AddRef();
    return path;
}

// An object without the label interface gives an empty string, as in GetIcon, so one foreign
// object does not disturb the overlay.
OruUnicodeString OruPLMCompassModel::GetLabel(OruBaseUnknown_var object,
                                              const OruString& property) {
    OruIPLMCompassLabel_var label(object.Get());
    return label ? label->GetLabel(property) : OruUnicodeString();
}

OruUnicodeString OruPLMCompassModel::GetIcon(OruBaseUnknown_var object, const OruString& property) {
    OruIPLMCompassLabel_var label(object.Get());
    return label ? label->GetIcon(property) : OruUnicodeString();
}

int OruPLMCompassModel::GetStyle(OruBaseUnknown_var) { return 0; }

int OruPLMCompassModel::GetStyle(OruBaseUnknown_var, const OruString&) { return 0; }

HRESULT OruPLMCompassModel::GetAnchor(OruBaseUnknown_var object, OruMathPointf& point) {
    OruIPLMCompassLabel_var label(object.Get());
    return label ? label->GetAnchor(point) : E_FAIL;
}

// The property names come from the filter's last Fill; they are empty when no filter ran or the
// selection was too large.
HRESULT OruPLMCompassModel::GetProperties(OruListValOruString& out) {
    out = _properties;
    return S_OK;
}

// Returns 0 for a null object or one without commands. This form asks OruIPLMCompassLabelCmd,
// while the form with a command name asks OruIPLMCompassHyperlinkCmd; an object may offer either
// one alone.
int OruPLMCompassModel::GetCommand(OruBaseUnknown_var object, const OruString& property) {
    if (!object)
        return 0;
    OruVar<OruIPLMCompassLabelCmd> command(object.Get());
    return command ? command->GetCommand(object, property) : 0;
}

int OruPLMCompassModel::GetCommand(OruBaseUnknown_var object, const OruString& property,
                                   OruUnicodeString& commandName) {
    if (!object)
        return 0;
    OruVar<OruIPLMCompassHyperlinkCmd> command(object.Get());
    return command ? command->GetCommand(object, property, commandName) : 0;
}

// Fails with E_FAIL when the object has no OruIPLMCompassLabelCmd, so the caller can tell this
// from a command that ran.
HRESULT OruPLMCompassModel::LaunchCommand(OruBaseUnknown_var object, const OruString& property,
                                          const OruPathElement& path, float x, float y) {
    OruVar<OruIPLMCompassLabelCmd> command(object.Get());
    return command ? command->LaunchCommand(property, path, x, y) : E_FAIL;
}

HRESULT OruPLMCompassModel::LaunchCommand(OruBaseUnknown_var object, const OruString& property,
                                          const OruPathElement& path, float x, float y,
                                          const OruUnicodeString& commandName) {
    // Uses the same interface as the GetCommand that returns a command name, so that name can be
    // passed back here.
    OruVar<OruIPLMCompassHyperlinkCmd> command(object.Get());
    return command ? command->LaunchCommand(property, path, x, y, commandName) : E_FAIL;
}
