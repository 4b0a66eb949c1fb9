// The root of every view: a node of the command tree with a rectangle, visibility, a style word,
// a model, a controller, a focus path, child views, the two-step dirty protocol, default pointer
// handling that turns pointer events into controller calls, and the record and replay hooks.
//
// Coordinates given to the pointer operations are view-local pixels: x to the right from the
// view's left edge, y downwards from its top edge.
#pragma once

#include "OruCommand.h"
#include "OruIViewController.h"
#include "OruIViewModel.h"
#include "OruListVal.h"
#include "OruNotification.h"
#include "OruPathElement.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruKeybdEvent;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruViewBaseVisibilityNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruViewBaseRecordNotification)

class ORUVIEW_API OruViewBase : public OruCommand {
    ORU_DECLARE_CLASS(OruViewBase)
public:
    // Style bit: the tree view adapts its leaf size to its width.
    static constexpr int StyleLeafSizeAdaptation = 0x80;

    OruViewBase(OruCommand* father, const char* name, int style = 0);

    // Virtual operations, in slot order -----------------------------------------------------------

    // Replays a record written in the old format; see the source for the result codes.
    int RestoreState(OruNotification* notification, OruMarshal& marshal) override;
    virtual void SetPosition(int x, int y, int width, int height);
    virtual int GetHeight();
    virtual void SetVisibility(int visibility);
    virtual void SetStyle(int style);
    // Marks the view dirty and drops its state; 0 when it was dirty already.
    virtual int Invalidate();
    virtual void UpdateHightlight(OruBaseUnknown* object);
    // A new path (one reference for the caller) to object, below the focus path; null for none.
    virtual OruPathElement* CreateObjectPath(const OruBaseUnknown_var& object);
    // The path to the object replayed last, or under the pointer.
    virtual OruPathElement* CreateObjectPath();
    virtual void OnResized();
    virtual void OnClick(float x, float y);
    virtual void OnDoubleClick(float x, float y);
    virtual void OnRightClick(float x, float y);
    // phase 1 at the start, 0 while moving, -1 at the end; (x, y) where it started, (dx, dy) the
    // displacement so far (y downwards).
    virtual void OnDrag(float x, float y, float dx, float dy, int phase);
    virtual void OnMoveOver(float x, float y);
    virtual void OnLeave();
    virtual void OnFocusChange();
    virtual void OnModelChange();
    virtual void OnKey(const OruKeybdEvent& event);
    virtual void OnVisibility();
    virtual HRESULT OnKeyboardAction(const OruKeybdEvent& event, unsigned& handled);
    virtual HRESULT OnDeviceAction(OruNotification* notification, unsigned& handled);
    virtual void OnEndContext();
    virtual void OnRepeatClick(float x, float y);
    // Lays the view out from its model; called once per Update() after an Invalidate().
    virtual void UpdateState();
    // Drops what UpdateState computed.
    virtual void CleanupState();
    virtual HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object);
    virtual HRESULT GetMousePosition(float& x, float& y);
    virtual void DrawHighlight();
    virtual int IsDrawHighlight(const OruBaseUnknown_var& object);
    virtual HRESULT Replay(const char* event, const OruBaseUnknown_var& object);
    virtual OruUnicodeString GetRecordId(const OruBaseUnknown_var& object);
    virtual OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id);
    // The model told of an update; the view is invalidated already. Here: nothing.
    virtual void OnModelUpdate();

    // Non-virtual operations ----------------------------------------------------------------------

    void GetPosition(int& x, int& y, int& width, int& height) const;
    int GetWidth() const { return _width; }
    int GetVisibility() const { return _visibility; }
    int GetStyle() const { return _style; }
    // True when all the given bits are set.
    bool HasStyle(int bits) const { return (_style & bits) == bits; }
    int GetRepeatTimer() const { return _repeatTimer; }
    void SetRepeatTimer(int milliseconds) { _repeatTimer = milliseconds; }
    int GetChildCount() const { return _children.Size(); }
    // 0-based; null out of range.
    OruViewBase* GetChild(int index) const;
    OruIViewModel_var GetModel() const;
    OruIViewController_var GetController() const;
    HRESULT SetModel(const OruIViewModel_var& model);
    void SetController(const OruIViewController_var& controller);
    // Not counted.
    OruPathElement* GetFocus() const { return _focus; }
    HRESULT SetFocus(OruPathElement* path);
    // Runs UpdateState() when the view is visible and dirty.
    void Update();
    bool IsDirty() const { return _dirty != 0; }
    bool IsCapture() const override;
    bool IsReplay() const override;
    HRESULT Record(const char* event, const OruBaseUnknown_var& object);
    void ReplayEvent(const OruString& event, const OruUnicodeString& id);
    // The object's base identity, without a reference; null for null.
    static OruBaseUnknown* GetStablePointer(OruBaseUnknown* object);
    static OruNotification* GetVisibilityNotification();
    static OruNotification* GetRecordNotification();

protected:
    ~OruViewBase() override;

    // The tree view's side of the leaf-size adaptation that SetPosition runs with style 0x80.
    class LeafSizeTarget {
    public:
        virtual ~LeafSizeTarget() = default;
        virtual int GetLeafSize() const = 0;
        virtual void SetLeafSize(int characters) = 0;
        // True when the view has its own horizontal bar and the bar's page exceeds its total.
        virtual bool ContentFits() const = 0;
        virtual void UpdateDimensions() = 0;
    };
    // The tree view answers itself; other views have no leaf size.
    virtual LeafSizeTarget* GetLeafSizeTarget() { return nullptr; }

    // Moves this view into newFather's children (null: into none); the command father is the
    // caller's business.
    void MoveToChildrenOf(OruViewBase* newFather);

private:
    void AdaptLeafSize(LeafSizeTarget& target, int newWidth);
    void ActOnObjectAt(float x, float y, const char* event,
                       HRESULT (OruIViewController::*operation)(const OruBaseUnknown_var&));

    OruBaseUnknown_var _replayObject;
    int _modelCallbackId = 0;
    OruBaseUnknown_var _model;
    OruPathElement* _focus = nullptr;
    int _dirty = 1;
    int _visibility = 1;
    int _style = 0;
    int _x = 0, _y = 0, _width = 0, _height = 0;
    int _repeatTimer = 100;
    OruRawCollPV _children;
    OruBaseUnknown_var _controller;
    OruViewBase* _childOf = nullptr; // the view whose children hold this one
};
