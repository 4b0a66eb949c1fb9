// The column chooser's move buttons ("MoveFrame"): "MoveUp" and "MoveDown" move the selected
// columns of the selector frame by one place in the list's column order; hidden columns stay
// hidden where they land.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidGrid.h"
#include "OruViewExport.h"

class OruListView;
class OruVidButton;
class OruViewSelectorListFrame;

class ORUVIEW_API OruViewMoveAttFrame : public OruVidGrid {
    ORU_DECLARE_CLASS(OruViewMoveAttFrame)
public:
    explicit OruViewMoveAttFrame(OruCommand* father);

    void SetListView(OruListView* list);
    void SetSelectorFrame(OruViewSelectorListFrame* frame);

    // direction: -1 up, +1 down. Nothing without the list, the frame or a selection.
    void Move(int direction);

    OruVidButton* GetUpButton() const { return _up; }
    OruVidButton* GetDownButton() const { return _down; }

    static constexpr float kButtonWidth = 70;

protected:
    ~OruViewMoveAttFrame() override = default;

private:
    OruVidButton* MakeButton(const char* name, int row, int direction);

    OruBaseUnknown_WR _listView, _selectorFrame;
    OruVidButton* _up = nullptr; // children of the frame
    OruVidButton* _down = nullptr;
};
