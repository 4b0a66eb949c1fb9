/*
 * Runs the window in which a user picks and reorders a list view's columns. SetListView builds the
 * window on first use, points its two frames at the list and shows it. Closing the window only
 * hides it for the next use, while Clean hides it, requests its destruction and empties the
 * references. The frames and the window are reached through handles that are resolved again at
 * each use.
 */
#include "OruViewMoreCmd.h"
#include "OruListView.h"
#include "OruViewMoveAttFrame.h"
#include "OruViewSelectorListFrame.h"

#include "OruEnvironment.h"
#include "OruVidFraWindow.h"
#include "OruVidGrid.h"
#include "OruVidSquare.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruViewMoreCmd, OruCommand, ORUVIEW_FRAMEWORK);

namespace {
constexpr float kSeparatorGrey = 0.8f;
}

OruViewMoreCmd::OruViewMoreCmd(const OruString& name) : OruCommand(nullptr, name.c_str()) {}

OruViewMoreCmd::~OruViewMoreCmd() { Forget(); }

void OruViewMoreCmd::OnDestroy() { Clean(); }

OruVidFraWindow* OruViewMoreCmd::GetWindow() const { return _window.As<OruVidFraWindow>(); }

OruViewSelectorListFrame* OruViewMoreCmd::GetSelectorFrame() const {
    return _selectorFrame.As<OruViewSelectorListFrame>();
}

OruViewMoveAttFrame* OruViewMoreCmd::GetMoveFrame() const {
    return _moveFrame.As<OruViewMoveAttFrame>();
}

HRESULT OruViewMoreCmd::BuildView() {
    auto* list = _listView.As<OruListView>();
    // Tested before the window, because SetListView uses the list without a check once this method
    // returns S_OK.
    if (!list)
        return E_FAIL;
    if (GetWindow())
        return S_OK;
    // In the list's viewer, so that it goes with it.
    auto* window = new OruVidFraWindow(list->GetViewer(), "OruViewMoreCmdWindowDialog");
    window->SetViewer(list->GetViewer());

    auto* grid = new OruVidGrid(window, "OruViewMoreCmdMore");
    grid->SetCellSpacing(2);
    grid->SetColumnWeight(0, 1.0f);
    // The columns on the left, a thin separator, the move buttons on the right.
    auto* selector = new OruViewSelectorListFrame(grid);
    // The first argument is the column. Column 0 has the only weight set here, so the selector
    // takes the extra width.
    selector->SetGridPosition(0, 0);
    selector->SetStretch(1, 1);
    auto* separator = new OruVidSquare(grid, "MoreFramesSQ");
    separator->SetMinimumDimension(1, 0);
    separator->SetColor(kSeparatorGrey, kSeparatorGrey, kSeparatorGrey, 1);
    separator->SetGridPosition(1, 0);
    separator->SetStretch(0, 1);
    auto* move = new OruViewMoveAttFrame(grid);
    move->SetGridPosition(2, 0);
    move->SetStretch(0, 0);
    // The selector gets its list later, from SetListView, which runs for a new window and a reused
    // one alike.
    move->SetListView(list);
    move->SetSelectorFrame(selector);

    window->SetContent(grid);
    window->SetTitle(OruMsgCatalog::BuildMessage(kCatalog, "Tittle"));
    window->SetButtons(OruVidFraWindow::CloseButton, OruVidFraWindow::CloseButton,
                       OruVidFraWindow::CloseButton);
    window->SetCompact(0);
    window->SetResizable(1);
    // One handler serves both the Close button and the window's own close notification, so both
    // end in the same hiding.
    OruAnalyseMethod close = [this](OruCommand*, OruCommand* sender, OruNotification* n,
                                    void* data) { return OnPanelOKCloseCancel(sender, n, data); };
    window->AddAnalyseNotificationCB(window, OruVidFraWindow::GetButtonNotification(), close);
    window->AddAnalyseNotificationCB(window, OruVidFraWindow::GetCloseNotification(), close);
    AddCallback(window, OruVidFraWindow::DESTRUCTION_REQUESTED,
                [this](const OruCallbackInfo& info) { CBCmdDeletedExtract(info); });
    // Set last, so GetWindow finds nothing until the window is complete.
    _window = window;
    _selectorFrame = selector;
    _moveFrame = move;
    return S_OK;
}

HRESULT OruViewMoreCmd::SetListView(OruListView* list) {
    // Must come before BuildView, which reads the list from this handle. With a null list nothing
    // is shown, and the answer is still S_OK.
    _listView = list;
    if (BuildView() != S_OK)
        return S_OK;
    OruViewSelectorListFrame* selector = GetSelectorFrame();
    if (selector)
        selector->SetListView(list);
    if (OruViewMoveAttFrame* move = GetMoveFrame())
        move->SetListView(list);
    OruVidFraWindow* window = GetWindow();
    // A reused window may belong to the viewer of an earlier list, so it is moved to the new one
    // before it is shown.
    if (window->GetViewer() != list->GetViewer()) {
        window->SetFather(list->GetViewer());
        window->SetViewer(list->GetViewer());
    }
    window->Show();
    return S_OK;
}

HRESULT OruViewMoreCmd::IsActive() {
    OruVidFraWindow* window = GetWindow();
    // A window that was closed but kept for reuse counts as not active.
    return window && window->IsShown() ? S_OK : E_FAIL;
}

void OruViewMoreCmd::Forget() {
    _listView.Reset();
    _selectorFrame.Reset();
    _moveFrame.Reset();
    _window.Reset();
}

HRESULT OruViewMoreCmd::Clean() {
    if (OruVidFraWindow* window = GetWindow()) {
        window->Hide();
        // Clean can run from the window's own callback, so the window is not deleted on the spot.
        // A second call finds no window, because Forget has emptied the handle.
        window->RequestDelayedDestruction();
    }
    Forget();
    return S_OK;
}

int OruViewMoreCmd::OnPanelOKCloseCancel(OruCommand*, OruNotification*, void*) {
    // The window stays for the next use, with no row selected.
    if (OruViewSelectorListFrame* selector = GetSelectorFrame())
        selector->ClearSelection();
    if (OruVidFraWindow* window = GetWindow())
        window->Hide();
    return 1;
}

void OruViewMoreCmd::CBCmdDeletedExtract(const OruCallbackInfo&) { Clean(); }
