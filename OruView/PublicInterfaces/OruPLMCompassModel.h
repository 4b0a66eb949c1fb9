// The compass's model: it keeps the compass mode, asks the application's filter which objects to
// label for the current selection and mode (with which label lines and which legend), keeps the
// ones whose label is visible, and tells its views to refresh. It answers the label overlay's
// model interfaces (OruIObjectSetViewModel, OruITextOverlayViewModel2 to 4, through delegates) by
// asking each labelled object.
//
// A subclass gives the current selection (GetSelectionPaths). Selection, undo and redo events
// reach the model from outside (the host's event extension or the application).
#pragma once

#include "OruIPLMCompassFilter.h"
#include "OruMathPointf.h"
#include "OruPLMCompassMode.h"
#include "OruPathElement.h"
#include "OruViewExport.h"
#include "OruViewModel.h"

class ORUVIEW_API OruPLMCompassModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruPLMCompassModel)
public:
    explicit OruPLMCompassModel(const OruBaseUnknown_var& filter);

    // Shared by every compass model of the process; undo and redo run one at a time.
    static bool _isUndoing;
    static bool _isRedoing;
    static bool _needsUpdate;

    // Takes the mode, then asks the filter again and refreshes the views.
    void SetMode(const OruPLMCompassMode& mode);
    const OruPLMCompassMode& GetMode() const { return _mode; }
    const OruBaseUnknown_var& GetFilter() const { return _filter; }

    // The overlay's questions ----------------------------------------------------------------
    // The objects whose label is shown.
    HRESULT GetObjects(OruListValOruBaseUnknown_var& out);
    // The object's path with one reference for the caller; null when the object is no label.
    OruPathElement* GetPath(const OruBaseUnknown_var& object);
    OruUnicodeString GetLabel(OruBaseUnknown_var object, const OruString& property);
    OruUnicodeString GetIcon(OruBaseUnknown_var object, const OruString& property);
    // Always 0.
    int GetStyle(OruBaseUnknown_var object);
    int GetStyle(OruBaseUnknown_var object, const OruString& property);
    HRESULT GetAnchor(OruBaseUnknown_var object, OruMathPointf& point);
    HRESULT GetProperties(OruListValOruString& out);
    const OruListValOruBaseUnknown_var& GetLegend() const { return _legend; }
    int GetCommand(OruBaseUnknown_var object, const OruString& property);
    int GetCommand(OruBaseUnknown_var object, const OruString& property,
                   OruUnicodeString& commandName);
    HRESULT LaunchCommand(OruBaseUnknown_var object, const OruString& property,
                          const OruPathElement& path, float x, float y);
    HRESULT LaunchCommand(OruBaseUnknown_var object, const OruString& property,
                          const OruPathElement& path, float x, float y,
                          const OruUnicodeString& commandName);

    // Every object the filter returned (shown or not), for tests and the compass.
    const OruListValOruBaseUnknown_var& GetAllObjects() const { return _objects; }
    int GetVisibilityCookieCount() const { return _visibilityCookies.Size(); }

    // Undo and redo: a selection change during an undo waits for its end.
    void OnBeforeUndo();
    void OnAfterUndo();
    void OnBeforeRedo();
    void OnAfterRedo();

    // Fills paths with the current selection, one reference of each path for the caller.
    virtual void GetSelectionPaths(OruListPtrOruPathElement& paths) = 0;

    // Called by the host's event extension (or the application) when the selection changes.
    void OnSelectionChanged();

protected:
    ~OruPLMCompassModel() override;

private:
    void UpdateView();
    // The update a selection change during an undo asked for, if any.
    void RunDeferredUpdate();
    void ClearListOfSelectedObject();
    void RebuildVisibleObjects();
    void OnVisibility(const OruCallbackInfo& info);

    OruPLMCompassMode _mode;
    OruBaseUnknown_var _filter;
    OruListValOruString _properties;
    OruListValOruBaseUnknown_var _objects;
    OruListValOruBaseUnknown_var _visibleObjects;
    OruListValOruBaseUnknown_var _legend;
    OruListValInt _visibilityCookies;
};

using OruPLMCompassModel_var = OruVar<OruPLMCompassModel>;
