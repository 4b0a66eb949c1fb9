// The base of the sample tree models of the tests, the gallery and the benchmarks. Nodes are
// numbered from 0 (the root); the node object of an index is made on first demand and is the same
// object on every later answer, so views can keep node identities. Every operation of the tree
// model interface is counted, so tests and benchmarks can see how often the tree asks.
#pragma once

#include "OruTreeViewModel.h"

#include <vector>

// Operations asked since the last ResetCalls(), whoever asked.
struct OruSampleTreeCalls {
    long getChildren = 0;
    long getLabel = 0;
    long getIcon = 0;
    long getIconMask = 0;
    long getStyle = 0;
    long isLeaf = 0;
};

class OruSampleTreeModel : public OruTreeViewModel {
    ORU_DECLARE_CLASS(OruSampleTreeModel)
public:
    // The node object of an index (0 the root), made when first asked; empty out of range.
    OruBaseUnknown_var Node(int index);
    OruBaseUnknown_var Root() { return Node(0); }
    // Index of a node of this model; -1 for null or another model's node.
    int IndexOf(const OruBaseUnknown_var& node) const;
    // Index of the parent; -1 for the root, a detached node or an index out of range.
    virtual int ParentIndex(int index) const = 0;
    // Depth below the root (0 for the root), by walking up; -1 for a detached node.
    int Depth(int index) const;
    virtual int ChildCount(int index) const = 0;

    int CountNodes() const { return static_cast<int>(_nodes.size()); }
    int CountMadeNodes() const { return _made; }
    const OruSampleTreeCalls& Calls() const { return _calls; }
    void ResetCalls() { _calls = OruSampleTreeCalls(); }

    // OruTreeViewModel. A node that is not of this model has no children (E_INVALIDARG), an empty
    // label and icon, no overlays and no style.
    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override;
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override;
    OruUnicodeString GetIcon(const OruBaseUnknown_var& node) override;
    int GetIconMask(const OruBaseUnknown_var& node, int index, OruUnicodeString& iconName, int& x,
                    int& y) override;
    int GetStyle(const OruBaseUnknown_var& node) override;
    // From the child count, without listing the children.
    int IsLeaf(const OruBaseUnknown_var& node) override;

protected:
    explicit OruSampleTreeModel(int nodeCount);
    ~OruSampleTreeModel() override;

    // The shape and looks of the tree, by index; index is always in range here.
    virtual int ChildAt(int index, int k) const = 0; // k from 0 to ChildCount(index) - 1
    virtual OruUnicodeString LabelOf(int index) const = 0;
    virtual OruUnicodeString IconOf(int) const { return OruUnicodeString(); }
    virtual int StyleOf(int) const { return 0; }
    virtual int IconMaskOf(int, int, OruUnicodeString&, int&, int&) const { return 0; }

    // Makes room for nodes added after construction; returns the first new index.
    int AddNodes(int count);

private:
    std::vector<OruBaseUnknown*> _nodes; // one reference each once made, null before
    int _made = 0;
    OruSampleTreeCalls _calls;
};
