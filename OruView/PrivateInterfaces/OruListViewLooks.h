// What a list view's passes draw with: the eight attribute sets and the colour under the list
// (set up at each paint, so a theme switch shows at once), and the visible columns with their
// places on screen (set up at each state update).
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruICellSelectionController.h"
#include "OruIListColorModel.h"
#include "OruIListViewModel.h"
#include "OruIViewController.h"
#include "OruListVal.h"
#include "OruListViewLayout.h"

#include <vector>

class OruListView;

// The model's and the controller's interfaces a pass asks per cell, looked up once for the pass.
struct OruListViewPassInterfaces {
    OruIListViewModel_var model;
    OruIListColorModel_var colors; // null when the model gives no colours
    OruIViewController_var controller;
    OruICellSelectionController_var cells; // null when the controller selects whole rows
};

class OruListViewLooks {
public:
    OruGraphicAttributeSet oddRow;        // odd rows (from 1), cell frames, coloured cells' base
    OruGraphicAttributeSet evenRow;       // even rows
    OruGraphicAttributeSet cellText;      // cell texts in the host's text colour or a model's
    OruGraphicAttributeSet lowlight;      // lowlit cells
    OruGraphicAttributeSet cellSelection; // selected cells, frames of pre-selected ones
    OruGraphicAttributeSet headerFill;    // header cells
    OruGraphicAttributeSet headerFrame;
    OruGraphicAttributeSet contrastText;   // titles and texts in black or white
    OruGraphicAttributeSet mutedSelection; // selected cells while the list has no focus
    OruGraphicAttributeSet focusFrame;     // the keyboard cursor's cell while it has focus

    // Whether the list had the keyboard (the pointer over it) when the looks were set up.
    bool focused = false;

    // The background under the list (channels 0..1); none without a viewer.
    bool hasUnder = false;
    float underR = 0, underG = 0, underB = 0;

    OruListValOruString names; // the visible columns, left to right
    std::vector<OruListViewLayout::Placed> placed;

    // Set for the duration of a pass only, so that the view holds neither between passes.
    bool inPass = false;
    OruListViewPassInterfaces pass;

    // From the view's colours (unchanged without a viewer) and the host's theme bytes.
    void Reset(OruListView& view, bool hasFocus);
    // The set selected cells are filled with.
    const OruGraphicAttributeSet& Selection() const {
        return focused ? cellSelection : mutedSelection;
    }
};
