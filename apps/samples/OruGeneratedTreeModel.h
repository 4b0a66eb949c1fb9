// Large sample trees computed from their node numbers, so building one costs nothing until the
// tree asks for children: a flat tree (a root with many children), a balanced tree (node i has the
// children fanOut*i+1 ... fanOut*i+fanOut, as in a heap) and a chain (each node the only child of
// the one before). Labels are "Root" and "Node <index>".
#pragma once

#include "OruSampleTreeModel.h"

class OruGeneratedTreeModel : public OruSampleTreeModel {
    ORU_DECLARE_CLASS(OruGeneratedTreeModel)
public:
    enum class Shape { Flat, Balanced, Chain };

    // Each gives an empty handle for a size below 1 (or a fan-out below 1).
    // A root with `children` children: children + 1 nodes.
    static OruVar<OruGeneratedTreeModel> MakeFlat(int children = 1000000);
    // `nodes` nodes in all; every node but the last level's has fanOut children (the last parent
    // may have fewer).
    static OruVar<OruGeneratedTreeModel> MakeBalanced(int nodes = 1000000, int fanOut = 4);
    // `levels` nodes one below the other: the last one is at depth levels - 1.
    static OruVar<OruGeneratedTreeModel> MakeChain(int levels = 10000);

    Shape GetShape() const { return _shape; }
    int ParentIndex(int index) const override;
    int ChildCount(int index) const override;

protected:
    ~OruGeneratedTreeModel() override = default;
    int ChildAt(int index, int k) const override;
    OruUnicodeString LabelOf(int index) const override;

private:
    OruGeneratedTreeModel(Shape shape, int nodeCount, int fanOut);
    Shape _shape;
    int _fanOut;
};
