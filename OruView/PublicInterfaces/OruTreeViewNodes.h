// What the basic controller asks of a tree view: a node's parent as the tree shows it, and the
// expansion of nodes. The tree view answers it; a test answers it with a fake view.
#pragma once

#include "OruBaseUnknown.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruTreeViewNodes {
public:
    // The node's parent among the nodes shown, empty for a top node or one not shown.
    virtual OruBaseUnknown_var GetParent(const OruBaseUnknown_var& node) = 0;
    virtual int IsExpanded(const OruBaseUnknown_var& node) = 0;
    virtual void Expand(const OruBaseUnknown_var& node) = 0;
    virtual void Collapse(const OruBaseUnknown_var& node) = 0;

protected:
    virtual ~OruTreeViewNodes() = default;
};
