// One visible line of a tree view: the node it shows and what the tree measured for it. Lines are
// rebuilt from the model on every update of the view.
#pragma once

#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruTreeViewLine {
public:
    // Null node, empty strings, zeros.
    OruTreeViewLine();
    // A copy counts one more reference on the node; a move takes the source's reference over and
    // leaves the source without a node.
    OruTreeViewLine(const OruTreeViewLine& other);
    OruTreeViewLine(OruTreeViewLine&& other) noexcept;
    OruTreeViewLine& operator=(const OruTreeViewLine& other);
    OruTreeViewLine& operator=(OruTreeViewLine&& other) noexcept;
    ~OruTreeViewLine();

    // Equal when node, iconName, label, style, depth and lastChildOffset are; the expander state
    // and the two widths are what the tree derives for drawing and are not compared.
    bool operator==(const OruTreeViewLine& other) const;
    bool operator!=(const OruTreeViewLine& other) const { return !(*this == other); }

    OruBaseUnknown_var node;   // the node shown, one counted reference
    OruUnicodeString iconName; // static icon name from the model
    OruUnicodeString label;    // text shown, possibly cropped
    int depth = 0;             // 0 for the root node
    int expander = 0;          // 0 none, 1 collapsed, 2 expanded, 3 expanded partial node
    int lastChildOffset = 0;   // lines from this one down to the line of its last direct child
    int style = 0;             // node style bits from the model
    float iconWidth = 0;       // pixels taken by the icon and its overlays
    float labelWidth = 0;      // pixels of the label's box (text width + 4)
};
