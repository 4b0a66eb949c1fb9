// The tree view's record and replay: the events it replays, the record ids of its nodes and
// the paths that name them.
#include "OruTreeView.h"

#include "OruITreeViewController.h"
#include "OruITreeViewRecordReplayModel.h"
#include "OruPathElement.h"
#include "OruReplayDispatch.h"
#include "OruTreeKeyboard.h"
#include "OruTreeRecordPath.h"

// Replays recorded events on the tree and turns its nodes into record ids and back. A model that
// implements OruITreeViewRecordReplayModel makes and resolves the ids itself. Otherwise the id is
// text made from the node's path: CreateObjectPath climbs from the node to the root, and
// GetReplayObject reads such a text back starting from the same _root. Replay gets the resolved
// object with the event's name and picks the handler by that name.
HRESULT OruTreeView::Replay(const char* event, const OruBaseUnknown_var& object) {
    // A tree controller expands and collapses itself; without one the tree does.
    auto openOrClose = [this](bool expand) {
        return [this, expand](const OruBaseUnknown_var& node) {
            OruITreeViewController_var tree(GetController().Get());
            if (tree && expand)
                tree->OnExpand(node);
            else if (tree)
                tree->OnCollapse(node);
            else if (expand)
                Expand(node);
            else
                Collapse(node);
        };
    };
    return OruReplayDispatch::Standard(*this)
        .On("OnSelect",
            [this, select = OruReplayDispatch::Select(*this)](const OruBaseUnknown_var& node) {
                _keyboard->SetCursor(node); // the keys go on from the replayed selection
                select(node);
            })
        .On("OnActivate", OruReplayDispatch::Activate(*this))
        .On("OnExpand", openOrClose(true))
        .On("OnCollapse", openOrClose(false))
        .Run(event, object);
}

OruUnicodeString OruTreeView::GetRecordId(const OruBaseUnknown_var& object) {
    OruIViewModel_var model = GetModel();
    OruITreeViewRecordReplayModel_var ids(model.Get());
    if (ids)
        return ids->GetRecordId(object);
    if (!object)
        return OruUnicodeString();
    // CreateObjectPath returns a new object, so OruAdopt takes over its reference. The path is
    // null for a node outside the tree and is passed on as such.
    OruVar<OruPathElement> path = OruAdopt(CreateObjectPath(object));
    return PathElement2String(OruBaseUnknown_var(model.Get()), path.Get());
}

OruBaseUnknown_var OruTreeView::GetReplayObject(const OruUnicodeString& id) {
    OruViewBase::Update();
    OruIViewModel_var model = GetModel();
    OruITreeViewRecordReplayModel_var ids(model.Get());
    // A model with its own ids has the last word: a null from it does not lead to a second try by
    // path.
    if (ids)
        return ids->GetReplayObject(id);
    OruVar<OruPathElement> path =
        OruAdopt(String2PathElement(OruBaseUnknown_var(model.Get()), _root, id));
    return path ? OruBaseUnknown_var(path->GetLeaf()) : OruBaseUnknown_var();
}

OruPathElement* OruTreeView::CreateObjectPath(const OruBaseUnknown_var& object) {
    if (!object)
        return nullptr;
    OruBaseUnknown* rootNode = _root ? _root->GetLeaf() : nullptr;
    // The object and its ancestors, nearest first, up to the root node.
    OruListValOruBaseUnknown_var chain;
    chain.Append(object);
    // The list counts from 1, so chain[chain.Size()] is the ancestor reached last. A node that is
    // itself the root ends the loop at once, with one entry.
    while (!OruIsSameObject(chain[chain.Size()].Get(), rootNode)) {
        OruBaseUnknown_var parent = GetParent(chain[chain.Size()]);
        // The depth limit also ends the climb when the parents form a cycle.
        if (!parent || chain.Size() > MaxDepth)
            return nullptr; // not a node the tree shows
        chain.Append(parent);
    }
    auto* path = new OruPathElement;
    // The root path's last element is left out because the chain already ends with it. With root
    // path A/B and node D under C under B, the chain is D, C, B: this loop adds A, the next one B,
    // C, D.
    for (int i = 0; i + 1 < _root->GetSize(); ++i)
        path->AddChildElement(_root->GetItem(i));
    for (int i = chain.Size(); i >= 1; --i)
        path->AddChildElement(chain[i].Get());
    return path;
}

OruUnicodeString OruTreeView::PathElement2String(const OruBaseUnknown_var& model,
                                                 OruPathElement* path) {
    OruITreeViewModel_var tree(model.Get());
    return OruTreeRecordPath::ToString(tree.Get(), path);
}

OruPathElement* OruTreeView::String2PathElement(const OruBaseUnknown_var& model,
                                                OruPathElement* rootPath,
                                                const OruUnicodeString& id) {
    OruITreeViewModel_var tree(model.Get());
    return OruTreeRecordPath::FromString(tree.Get(), rootPath, id);
}
