// A node of a sample tree model: an object that only knows its index in its model.
#pragma once

#include "OruBaseUnknown.h"

class OruSampleTreeNode : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruSampleTreeNode)
public:
    explicit OruSampleTreeNode(int index) : _index(index) {}
    int Index() const { return _index; }

protected:
    ~OruSampleTreeNode() override = default;

private:
    int _index;
};
