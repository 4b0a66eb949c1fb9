// A frame: a dialog that lays out its child dialogs. Style bit 1 (Grid) lays them out on a grid
// by their grid constraints (the backend's layout); otherwise a child attached on all four sides
// fills the frame, here and in the backend.
#pragma once

#include "OruDialog.h"

class ORUHOST_API OruDlgFrame : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgFrame)
public:
    static constexpr int Grid = 1;

    OruDlgFrame(OruCommand* father, const char* name, int style = 0);

    bool HasGrid() const { return (GetStyle() & Grid) != 0; }
    // Gives every child attached on all four sides the frame's size (not on a grid frame).
    void Layout();

protected:
    ~OruDlgFrame() override = default;
};
