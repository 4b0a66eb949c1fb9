/*
 * Offers two buttons that move the selected columns one place up or down in a list view's column
 * order. Each button calls Move with its direction, which takes the names from the selector frame,
 * reorders the column model, then refreshes the frame and the list. Both the list and the selector
 * frame must be set first; without them a click does nothing.
 */
#include "OruViewMoveAttFrame.h"
#include "OruIColumnModel2.h"
#include "OruListView.h"
#include "OruViewMoreCmd.h"
#include "OruViewSelectorListFrame.h"

#include "OruEnvironment.h"
#include "OruVidButton.h"

#include <algorithm>
#include <vector>

ORU_IMPLEMENT_CLASS(OruViewMoveAttFrame, OruVidGrid, ORUVIEW_FRAMEWORK);

OruViewMoveAttFrame::OruViewMoveAttFrame(OruCommand* father) : OruVidGrid(father, "MoveFrame") {
    SetCellSpacing(2);
    _up = MakeButton("MoveUp", 0, -1);
    _down = MakeButton("MoveDown", 1, +1);
}

void OruViewMoveAttFrame::SetListView(OruListView* list) { _listView = list; }

void OruViewMoveAttFrame::SetSelectorFrame(OruViewSelectorListFrame* frame) {
    _selectorFrame = frame;
}

OruVidButton* OruViewMoveAttFrame::MakeButton(const char* name, int row, int direction) {
    auto* button = new OruVidButton(this, name);
    // The button's name is also its key in the message catalogue.
    const OruUnicodeString text = OruMsgCatalog::BuildMessage(OruViewMoreCmd::kCatalog, name);
    button->SetLabel(text);
    button->SetTooltip(text);
    button->SetBold(1);
    button->SetMinimumDimension(kButtonWidth, 0);
    button->SetGridPosition(0, row);
    button->AddAnalyseNotificationCB(
        button, GetActivateNotification(),
        [this, direction](OruCommand*, OruCommand*, OruNotification*, void*) {
            Move(direction);
            return 1;
        });
    return button;
}

void OruViewMoveAttFrame::Move(int direction) {
    auto* list = _listView.As<OruListView>();
    auto* frame = _selectorFrame.As<OruViewSelectorListFrame>();
    if (!list || !frame || frame->GetSelectedNames().Size() == 0)
        return;
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruIColumnModel2_var columns2(columns.Get());
    if (!columns2)
        return;
    OruListValOruString order, hidden;
    columns2->GetColumns(order);
    // Read before SetColumnOrder, which shows the hidden columns too; the names are needed to hide
    // them again.
    columns2->GetHiddenColumns(hidden);
    const OruListValOruString& selected = frame->GetSelectedNames();
    // In row order, the leading row first, whatever order the rows were selected in; a row does
    // not pass a selected neighbour, so a selected block at an end stays as it is.
    std::vector<int> positions;
    for (const OruString& name : selected)
        if (int p = order.Locate(name))
            positions.push_back(p);
    std::sort(positions.begin(), positions.end());
    // With A B C D and B, C selected, moving down takes C first, giving A B D C, then B, giving A
    // D B C. In the other order C would block B and the pair would split.
    if (direction > 0)
        std::reverse(positions.begin(), positions.end());
    const int n = order.Size();
    for (int p : positions) {
        const int q = p + (direction > 0 ? 1 : -1);
        if (q < 1 || q > n || selected.Locate(order[q]))
            continue;
        // The positions still to come lie on the other side of p, so this swap does not make them
        // stale.
        order.Swap(p, q);
    }
    columns->SetColumnOrder(order); // shows every listed column
    for (const OruString& name : hidden)
        columns2->HideColumn(name);
    // Refilled only now, so that the frame reads the final order and visibility.
    frame->Fill();
    list->Invalidate();
    list->Update();
}
