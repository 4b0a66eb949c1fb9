/*
 * A frame that, when it has no grid, stretches the child dialogs attached on all sides to its own
 * width and height, and leaves the others alone.
 */
#include "OruDlgFrame.h"

ORU_IMPLEMENT_CLASS(OruDlgFrame, OruDialog, "OruHost");

OruDlgFrame::OruDlgFrame(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}

void OruDlgFrame::Layout() {
    if (HasGrid())
        return;
    int x, y, width, height;
    GetRectDimensions(x, y, width, height);
    for (int i = 0; i < GetChildCount(); ++i) {
        auto* child = dynamic_cast<OruDialog*>(GetChildFromChildNumber(i));
        if (child && child->GetFrameAttachment() == AllSides)
            child->SetRectDimensions(0, 0, width, height);
    }
}
