/*
 * Keeps the selection and preselection of a view and turns pointer, keyboard and drag events into
 * changes and notifications. OnSelect picks between replacing, toggling and range selection and
 * works through AddToSelection, RemoveFromSelection and ClearSelection, which alter _selection,
 * refresh the highlight and notify on request. The set holds plain pointers with one hand-counted
 * reference per member, so insertions and removals must stay paired with AddRef and Release. Drag
 * and drop leaves the selection alone; it is repackaged as manipulator notifications and sent on.
 */
#include "OruBasicViewController.h"
#include "OruDrawView.h"
#include "OruITreeViewController.h"
#include "OruIViewController.h"
#include "OruSelectionRange.h"
#include "OruTreeViewNodes.h"

#include "OruCleaner.h"
#include "OruDeviceEvent.h"
#include "OruHashCodeIter.h"
#include "OruHostCodes.h"
#include "OruITreeViewModel.h"
#include "OruKeybdEvent.h"
#include "OruManipulator.h"
#include "OruManipulatorNotification.h"
#include "OruPathElement.h"
#include "OruSYPWatcher.h"
#include "OruVizViewer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

ORU_IMPLEMENT_CLASS(OruBasicViewController, OruCommand, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruBasicViewControllerSelectionNotification, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruBasicViewControllerActivationNotification,
                                 ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruBasicViewController, OruIViewController,
                       OruIViewControllerDelegate<OruBasicViewController>);
ORU_DECLARE_DELEGATION(OruBasicViewController, OruITreeViewController,
                       OruITreeViewControllerDelegate<OruBasicViewController>);

OruBasicViewController::OruBasicViewController(OruDrawView* view)
    : OruCommand(view, "OruBasicViewController"), _viewRef(view) {
    if (view)
        view->SetController(OruIViewController_var(this));
}

OruBasicViewController::~OruBasicViewController() { ReleaseAll(); }

void OruBasicViewController::OnDestroy() { ReleaseAll(); }

// Drops the reference AddToSelection took for each member, without highlight or notification. The
// destructor and OnDestroy both come here; a second run finds an empty set and releases nothing
// twice.
void OruBasicViewController::ReleaseAll() {
    _preselected = nullptr;
    OruListValOruBaseUnknown_var members; // released once the set no longer holds them
    GetSelection(members);
    _selection.RemoveAll();
    for (const OruBaseUnknown_var& member : members)
        member->Release();
}

HRESULT OruBasicViewController::SetSelectBehavior(SelectBehavior behavior) {
    _selectBehavior = behavior;
    return S_OK;
}

OruNotification* OruBasicViewController::GetSelectionNotification() {
    return OruOruBasicViewControllerSelectionNotification::Shared();
}

OruNotification* OruBasicViewController::GetActivationNotification() {
    return OruOruBasicViewControllerActivationNotification::Shared();
}

OruDrawView* OruBasicViewController::GetView() const { return _viewRef.As<OruDrawView>(); }

OruTreeViewNodes* OruBasicViewController::GetTreeView() const {
    return dynamic_cast<OruTreeViewNodes*>(GetView());
}

// Keyboard events count only Shift, reported as Range, so Control on a key press does not toggle.
// Other events pass their modifiers on unchanged, and no event means none.
int OruBasicViewController::SelectionModifiers() const {
    OruDeviceEvent* event = GetEvent();
    if (!event)
        return 0;
    if (dynamic_cast<OruKeybdEvent*>(event))
        return (event->GetModifier() & OruModifier::KeyShift) ? OruModifier::Range : 0;
    return event->GetModifier();
}

OruDeviceEvent* OruBasicViewController::GetEvent() const {
    OruDrawView* view = GetView();
    return view ? view->GetDeviceEvent() : nullptr;
}

void OruBasicViewController::Highlight(OruBaseUnknown* object) {
    if (OruDrawView* view = GetView())
        view->UpdateHightlight(object);
}

void OruBasicViewController::Redraw() {
    if (OruDrawView* view = GetView())
        if (OruVizViewer* viewer = view->GetViewer())
            viewer->Draw();
}

// The selection set ------------------------------------------------------------------------------

int OruBasicViewController::IsInSelection(OruBaseUnknown* object) {
    return object && _selection.Locate(object) ? 1 : 0;
}

// An object already selected is not inserted or referenced again, but the notification still goes
// out when asked for.
HRESULT OruBasicViewController::AddToSelection(OruBaseUnknown* object, int notify) {
    if (object && !IsInSelection(object)) {
        object->AddRef();
        // Inserted before the highlight, so that IsSelected already gives the new answer if the
        // view asks while refreshing.
        _selection.Insert(object);
        Highlight(object);
        LogSelectionChange(object);
    }
    if (notify)
        SendNotification(this, GetSelectionNotification());
    return S_OK;
}

HRESULT OruBasicViewController::RemoveFromSelection(OruBaseUnknown* object, int notify) {
    if (IsInSelection(object)) {
        _selection.Remove(object);
        Highlight(object);
        // Released last, since this may be the final reference and Highlight still needs the
        // object.
        object->Release();
    }
    if (notify)
        SendNotification(this, GetSelectionNotification());
    return S_OK;
}

HRESULT OruBasicViewController::ClearSelection(int notify) {
    OruListValOruBaseUnknown_var former; // holds the members through their highlight
    GetSelection(former);
    // Removal goes by the copied list, not by walking the table being changed. The whole set is
    // emptied before the first highlight, so no refresh sees a half-cleared selection.
    for (const OruBaseUnknown_var& member : former) {
        _selection.Remove(member.Get());
        member->Release();
    }
    for (const OruBaseUnknown_var& member : former)
        Highlight(member.Get());
    if (notify)
        SendNotification(this, GetSelectionNotification());
    return S_OK;
}

// Appends to the list without emptying it first, in hash table order rather than the order of
// selection.
HRESULT OruBasicViewController::GetSelection(OruListValOruBaseUnknown_var& selection) {
    for (OruHashCodeIter it(_selection.GetHashTable()); _selection[it]; it.Advance())
        selection.Append(OruBaseUnknown_var(static_cast<OruBaseUnknown*>(_selection[it])));
    return S_OK;
}

int OruBasicViewController::IsSelected(const OruBaseUnknown_var& obj) {
    return IsInSelection(obj.Get());
}

// The watcher hears of additions to the selection of a view in the widget toolkit.
void OruBasicViewController::LogSelectionChange(OruBaseUnknown* object) {
    OruDrawView* view = GetView();
    if (!view || !OruSYPWatcher::IsAutomationOn())
        return;
    OruCommand* watchable = nullptr;
    // An adaptor at any height is preferred; a container is looked for only when no ancestor is an
    // adaptor.
    for (const char* kind : {"OruVidViewAdaptor", "OruVidViewContainer"}) {
        for (OruCommand* f = view->GetFather(); f && !watchable; f = f->GetFather())
            if (f->IsAKindOf(kind))
                watchable = f;
        if (watchable)
            break;
    }
    if (!watchable)
        return;
    nlohmann::json path = nlohmann::json::array();
    for (const OruString& step : _GetPathFromItem(OruBaseUnknown_var(object)))
        path.push_back(step.c_str());
    // For the path "0", "2" the dumped value is {"addedNodes":[["0","2"]]}.
    const nlohmann::json value = {{"addedNodes", nlohmann::json::array({path})}};
    OruSYPWatcher::LogGenericPropertyValueChange(watchable, "selectionChange", value.dump(),
                                                 "DefaultStack");
}

// Gives zero-based child positions from the root down, as strings. The third child of the root's
// first child gives "0", "2"; the root itself, or a view that is not a tree, gives an empty path.
OruListValOruString OruBasicViewController::_GetPathFromItem(const OruBaseUnknown_var& obj) {
    OruListValOruString path;
    OruTreeViewNodes* tree = GetTreeView();
    OruITreeViewModel_var model(tree ? GetView()->GetModel().Get() : nullptr);
    if (!tree || !model)
        return path;
    // Bounded by the tree's depth; a parent chain that loops stops at the bound.
    constexpr int kMaxDepth = 1024;
    OruBaseUnknown_var node = obj;
    for (int depth = 0; node && depth < kMaxDepth; ++depth) {
        OruBaseUnknown_var parent = tree->GetParent(node);
        if (!parent)
            break;
        OruListValOruBaseUnknown_var children;
        model->GetChildren(parent, children);
        for (int i = 1; i <= children.Size(); ++i)
            if (children[i].Get() == node.Get()) {
                // Climbing meets the deepest position first, so each one goes in front of those
                // found before. The list is one-based, hence i - 1.
                path.InsertAt(1, OruString(std::to_string(i - 1).c_str()));
                break;
            }
        node = parent;
    }
    return path;
}

// Pointer ----------------------------------------------------------------------------------------

bool OruBasicViewController::SelectRange(const OruBaseUnknown_var& obj, int modifiers) {
    OruTreeViewNodes* tree = GetTreeView();
    OruBaseUnknown_var parent = tree->GetParent(obj);
    if (!parent)
        return false;
    OruITreeViewModel_var model(GetView()->GetModel().Get());
    OruListValOruBaseUnknown_var children;
    model->GetChildren(parent, children);
    // These raw pointers stay valid because children keeps its references until the method
    // returns.
    std::vector<OruBaseUnknown*> siblings;
    for (const OruBaseUnknown_var& child : children)
        siblings.push_back(child.Get());
    // Worked out before any clearing, because the predicate reads the current selection.
    const OruSelectionRange range = OruSelectionRange::Find(
        siblings, obj.Get(), [this](OruBaseUnknown* o) { return IsInSelection(o) != 0; });
    if (range.IsEmpty())
        return false;
    if (!(modifiers & OruModifier::Toggle))
        ClearSelection(0);
    // Each newly added member notifies on its own: five new siblings send five notifications.
    for (int i = range.first; i <= range.last; ++i)
        if (!IsInSelection(siblings[static_cast<size_t>(i)]))
            AddToSelection(siblings[static_cast<size_t>(i)], 1);
    return true;
}

HRESULT OruBasicViewController::OnSelect(const OruBaseUnknown_var& obj) {
    if (_selectBehavior == SelectionDisabled || !obj)
        return S_OK;
    const int modifiers = SelectionModifiers();
    // Outside MultipleSelection the modifiers have no effect and a click replaces the selection.
    const bool multiple = _selectBehavior == MultipleSelection;
    if (multiple && (modifiers & OruModifier::Range) && GetTreeView()) {
        // A tree whose model cannot give children takes no range click, nor any other.
        if (!OruITreeViewModel_var(GetView()->GetModel().Get()))
            return S_OK;
        if (SelectRange(obj, modifiers)) {
            Redraw();
            return S_OK;
        }
    }
    // A range click also gets here when SelectRange finds nothing, so Range with Toggle falls back
    // to toggling.
    if (multiple && (modifiers & OruModifier::Toggle)) {
        if (IsInSelection(obj.Get()))
            RemoveFromSelection(obj.Get(), 1);
        else
            AddToSelection(obj.Get(), 1);
    } else {
        // The clear is silent and the add notifies, so listeners hear once, with the final
        // selection, even when obj was already its sole member.
        ClearSelection(0);
        AddToSelection(obj.Get(), 1);
    }
    Redraw();
    return S_OK;
}

// Without modifiers, a context request on one of several selected objects therefore reduces the
// selection to that one.
HRESULT OruBasicViewController::OnContext(const OruBaseUnknown_var& obj) { return OnSelect(obj); }

// In a tree this flips the node between expanded and collapsed. The notification goes out for
// other views too, and even with selection disabled.
HRESULT OruBasicViewController::OnActivate(const OruBaseUnknown_var& obj) {
    if (OruTreeViewNodes* tree = GetTreeView()) {
        if (tree->IsExpanded(obj))
            tree->Collapse(obj);
        else
            tree->Expand(obj);
    }
    SendNotification(this, GetActivationNotification());
    return S_OK;
}

HRESULT OruBasicViewController::OnExpand(const OruBaseUnknown_var& obj) {
    if (OruTreeViewNodes* tree = GetTreeView())
        tree->Expand(obj);
    return S_OK;
}

HRESULT OruBasicViewController::OnCollapse(const OruBaseUnknown_var& obj) {
    if (OruTreeViewNodes* tree = GetTreeView())
        tree->Collapse(obj);
    return S_OK;
}

HRESULT OruBasicViewController::OnMoveOver(const OruBaseUnknown_var& obj) {
    if (_selectBehavior == SelectionDisabled || obj.Get() == _preselected.Get())
        return S_OK;
    // Keeps the old object alive through its refresh. _preselected changes before either
    // highlight, so that IsPreSelected already gives the new answer; a null obj just clears the
    // preselection.
    OruBaseUnknown_var previous = _preselected;
    _preselected = obj;
    if (previous)
        Highlight(previous.Get());
    if (obj)
        Highlight(obj.Get());
    return S_OK;
}

int OruBasicViewController::IsPreSelected(const OruBaseUnknown_var& obj) {
    return obj.Get() == _preselected.Get() ? 1 : 0;
}

// Active means being the leaf of the view's focus path; without a view or a focus nothing is
// active.
int OruBasicViewController::IsActive(const OruBaseUnknown_var& obj) {
    OruDrawView* view = GetView();
    OruPathElement* focus = view ? view->GetFocus() : nullptr;
    return focus && focus->GetLeaf() == obj.Get() ? 1 : 0;
}

// Drag and drop ----------------------------------------------------------------------------------

void OruBasicViewController::Forward(const char* name, OruNotification* drag) {
    auto* notification = new OruManipulatorNotification(name, GetEvent(), 0, 0, drag);
    // Kept through the send, released once the dispatch is over.
    OruCleaner::DeleteOnTransactionEnd(notification);
    SendNotification(this, notification);
}

// Phases -1, 0 and 1 stand for begin, move and end; any other value sends nothing.
HRESULT OruBasicViewController::OnDrag(int phase) {
    const char* name = phase == -1  ? OruManipulator::GetOruBeginManipulate()
                       : phase == 0 ? OruManipulator::GetOruManipulate()
                       : phase == 1 ? OruManipulator::GetOruEndManipulate()
                                    : nullptr;
    if (name && GetView())
        Forward(name, nullptr);
    return S_OK;
}

HRESULT OruBasicViewController::ForwardDrop(const char* name, OruNotification* notification) {
    if (!notification || !GetView())
        return S_OK;
    // The view passes the manipulator's notification; the backend's drag rides in it.
    auto* manipulation = dynamic_cast<OruManipulatorNotification*>(notification);
    // A notification of another type is taken to be the drag itself.
    OruNotification* drag = manipulation ? manipulation->GetDragNotification() : notification;
    Forward(name, drag);
    return S_OK;
}

// This and the three drop methods below differ only in the name they send; a null notification is
// ignored by ForwardDrop.
HRESULT OruBasicViewController::OnBeginPreDrop(OruNotification* notification) {
    return ForwardDrop(OruManipulator::GetOruBeginPreDrop(), notification);
}

HRESULT OruBasicViewController::OnPreDrop(OruNotification* notification) {
    return ForwardDrop(OruManipulator::GetOruPreDrop(), notification);
}

HRESULT OruBasicViewController::OnEndPreDrop(OruNotification* notification) {
    return ForwardDrop(OruManipulator::GetOruEndPreDrop(), notification);
}

HRESULT OruBasicViewController::OnDrop(OruNotification* notification) {
    return ForwardDrop(OruManipulator::GetOruDrop(), notification);
}
