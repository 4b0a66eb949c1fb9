// The default controller of a drawn view: the selection (a set of objects, each holding one
// reference), the pre-selected object under the pointer, activation (double click), context
// (right click), expansion of tree nodes and the forwarding of drags and drops to the command
// tree. It is a command under its view, so its notifications travel up through the view to the
// application; the view asks it which objects to paint selected or highlighted.
//
// It answers OruIViewController and OruITreeViewController.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruCommand.h"
#include "OruDynHashTable.h"
#include "OruListVal.h"
#include "OruNotification.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruDeviceEvent;
class OruDrawView;
class OruTreeViewNodes;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruBasicViewControllerSelectionNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruBasicViewControllerActivationNotification)

class ORUVIEW_API OruBasicViewController : public OruCommand {
    ORU_DECLARE_CLASS(OruBasicViewController)
public:
    // 0: no selection and no pre-selection; 1: multiple selection with the modifiers (Shift a
    // range in a tree, Control a toggle); any other value: single selection.
    enum SelectBehavior { SelectionDisabled = 0, MultipleSelection = 1, SingleSelection = 2 };

    // A command named "OruBasicViewController" under view, installed as the view's controller.
    explicit OruBasicViewController(OruDrawView* view);

    HRESULT SetSelectBehavior(SelectBehavior behavior);
    SelectBehavior GetSelectBehavior() const { return _selectBehavior; }

    // Virtual operations, in slot order ---------------------------------------------------------
    virtual int IsInSelection(OruBaseUnknown* object);
    virtual HRESULT ClearSelection(int notify);
    // Each member holds one reference; the view is told to highlight what changed, and the
    // selection notification is sent when notify is set.
    virtual HRESULT AddToSelection(OruBaseUnknown* object, int notify);
    virtual HRESULT RemoveFromSelection(OruBaseUnknown* object, int notify);
    // Appends the members, in the set's order.
    virtual HRESULT GetSelection(OruListValOruBaseUnknown_var& selection);
    virtual HRESULT OnContext(const OruBaseUnknown_var& obj);
    virtual HRESULT OnActivate(const OruBaseUnknown_var& obj);
    virtual HRESULT OnExpand(const OruBaseUnknown_var& obj);
    virtual HRESULT OnCollapse(const OruBaseUnknown_var& obj);
    virtual HRESULT OnSelect(const OruBaseUnknown_var& obj);
    virtual HRESULT OnMoveOver(const OruBaseUnknown_var& obj);
    virtual int IsSelected(const OruBaseUnknown_var& obj);
    virtual int IsPreSelected(const OruBaseUnknown_var& obj);
    virtual int IsActive(const OruBaseUnknown_var& obj);

    // Drags and drops of the view, sent up the command tree as the host's manipulator
    // notifications built from the view's current device event. phase: -1 begin, 0 move, 1 end.
    HRESULT OnDrag(int phase);
    HRESULT OnBeginPreDrop(OruNotification* notification);
    HRESULT OnPreDrop(OruNotification* notification);
    HRESULT OnEndPreDrop(OruNotification* notification);
    HRESULT OnDrop(OruNotification* notification);

    static OruNotification* GetSelectionNotification();
    static OruNotification* GetActivationNotification();

protected:
    ~OruBasicViewController() override;
    // Destroyed with its view: the members and the pre-selected object are released now, since
    // one of them may be the view itself (a splitter selects itself), which holds this controller.
    void OnDestroy() override;

    // The view, null once it is gone.
    OruDrawView* GetView() const;
    // The view when it is a tree view, else null.
    OruTreeViewNodes* GetTreeView() const;
    // The view's current device event, or null.
    OruDeviceEvent* GetEvent() const;
    // The modifier bits a selection follows (OruModifier's pointer bits): the pointer event's;
    // for a key, its Shift as the range, while Control, part of the key's own chord
    // (Control+End), toggles nothing.
    int SelectionModifiers() const;
    // The pre-selected object; setting it highlights nothing.
    const OruBaseUnknown_var& GetPreselected() const { return _preselected; }
    void SetPreselected(const OruBaseUnknown_var& obj) { _preselected = obj; }
    // The 0-based positions of obj and its ancestors among their parents' children, top first;
    // empty outside a tree.
    OruListValOruString _GetPathFromItem(const OruBaseUnknown_var& obj);

private:
    // A range click in a tree; false when it did not apply and the click goes on as usual.
    bool SelectRange(const OruBaseUnknown_var& obj, int modifiers);
    void Highlight(OruBaseUnknown* object);
    void Redraw();
    void LogSelectionChange(OruBaseUnknown* object);
    HRESULT ForwardDrop(const char* name, OruNotification* notification);
    void Forward(const char* name, OruNotification* drag);
    void ReleaseAll();

    OruBaseUnknown_var _preselected;
    SelectBehavior _selectBehavior = MultipleSelection;
    OruBaseUnknown_WR _viewRef;
    OruDynHashTable _selection;
};

using OruBasicViewController_var = OruVar<OruBasicViewController>;
