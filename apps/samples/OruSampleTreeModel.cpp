/*
 * Translates between node objects and indexes, so that a derived class can describe its tree by
 * index alone. A tree request is counted, resolved to an index by IndexOf and passed on to
 * ChildCount, ChildAt, LabelOf and the like. Node goes the other way, making an object on first
 * demand and keeping it in its slot until the model is destroyed. IndexOf relies on that lasting
 * pointer to tell its own nodes from others.
 */
#include "OruSampleTreeModel.h"
#include "OruSampleTreeNode.h"

ORU_IMPLEMENT_CLASS(OruSampleTreeModel, OruTreeViewModel, "OruSamples");

OruSampleTreeModel::OruSampleTreeModel(int nodeCount)
    : _nodes(static_cast<size_t>(nodeCount > 0 ? nodeCount : 0), nullptr) {}

OruSampleTreeModel::~OruSampleTreeModel() {
    // Views may still hold nodes; those live on with their own references.
    for (OruBaseUnknown* node : _nodes)
        if (node)
            node->Release();
}

int OruSampleTreeModel::AddNodes(int count) {
    int first = CountNodes();
    // With 5 nodes, a count of 3 returns 5 and opens indexes 5 to 7; a count of 0 or less adds
    // nothing.
    _nodes.resize(_nodes.size() + static_cast<size_t>(count > 0 ? count : 0), nullptr);
    return first;
}

OruBaseUnknown_var OruSampleTreeModel::Node(int index) {
    if (index < 0 || index >= CountNodes())
        return OruBaseUnknown_var();
    // A reference into the vector, so that the new object is stored there. The object's first
    // reference belongs to the slot, and the returned handle takes its own.
    OruBaseUnknown*& slot = _nodes[static_cast<size_t>(index)];
    if (!slot) {
        slot = new OruSampleTreeNode(index);
        ++_made;
    }
    return OruBaseUnknown_var(slot);
}

int OruSampleTreeModel::IndexOf(const OruBaseUnknown_var& node) const {
    if (!node)
        return -1;
    // Every model call of a walk asks this. The nodes this model makes are of the node class
    // itself, so one compare of meta-classes answers them; anything else goes through the
    // meta-class chain (a dynamic_cast would cost about 80 instructions).
    static const OruMetaClass* const nodeClass = OruSampleTreeNode::MetaObject();
    OruBaseUnknown* identity = node->GetIdentity();
    auto* sample = static_cast<OruSampleTreeNode*>(
        identity->GetMetaObject() == nodeClass ? identity : OruSysDynamicCast(nodeClass, identity));
    // The node may come from a larger model, so its index is checked before it is used. The
    // pointer compare below then refuses another model's node that has an index valid here.
    if (!sample || sample->Index() < 0 || sample->Index() >= CountNodes())
        return -1;
    return _nodes[static_cast<size_t>(sample->Index())] == sample ? sample->Index() : -1;
}

int OruSampleTreeModel::Depth(int index) const {
    if (index < 0 || index >= CountNodes())
        return -1;
    int depth = 0;
    // From 7 by way of 3 and 1 to 0 gives depth 3. The walk ends only if ParentIndex leads to 0 or
    // to a negative index.
    for (int i = index; i != 0; i = ParentIndex(i)) {
        if (i < 0)
            return -1;
        ++depth;
    }
    return depth;
}

HRESULT OruSampleTreeModel::GetChildren(const OruBaseUnknown_var& node,
                                        OruListValOruBaseUnknown_var& children) {
    ++_calls.getChildren;
    int index = IndexOf(node);
    if (index < 0)
        return E_INVALIDARG;
    int count = ChildCount(index);
    if (children.IsEmpty()) // an exact reserve on a filled list would defeat its growth
        children.Reserve(count);
    // Makes objects for the direct children only; deeper nodes wait until they are asked for.
    for (int k = 0; k < count; ++k)
        children.Append(Node(ChildAt(index, k)));
    return S_OK;
}

OruUnicodeString OruSampleTreeModel::GetLabel(const OruBaseUnknown_var& node) {
    ++_calls.getLabel;
    int index = IndexOf(node);
    return index < 0 ? OruUnicodeString() : LabelOf(index);
}

OruUnicodeString OruSampleTreeModel::GetIcon(const OruBaseUnknown_var& node) {
    ++_calls.getIcon;
    int index = IndexOf(node);
    return index < 0 ? OruUnicodeString() : IconOf(index);
}

int OruSampleTreeModel::GetIconMask(const OruBaseUnknown_var& node, int k,
                                    OruUnicodeString& iconName, int& x, int& y) {
    ++_calls.getIconMask;
    int index = IndexOf(node);
    // A negative k is stopped here, while the upper end of k is left to IconMaskOf.
    return index < 0 || k < 0 ? 0 : IconMaskOf(index, k, iconName, x, y);
}

int OruSampleTreeModel::GetStyle(const OruBaseUnknown_var& node) {
    ++_calls.getStyle;
    int index = IndexOf(node);
    return index < 0 ? 0 : StyleOf(index);
}

int OruSampleTreeModel::IsLeaf(const OruBaseUnknown_var& node) {
    ++_calls.isLeaf;
    int index = IndexOf(node);
    // A node that is not of this model counts as a leaf.
    return index < 0 || ChildCount(index) == 0 ? 1 : 0;
}
