// The widget toolkit without a window: connection follows the window, clicks carry the user's
// modifiers, windows report their buttons and destruction.
#include "OruApplication.h"
#include "OruDeviceEvent.h"
#include "OruDialogJournal.h"
#include "OruHostCodes.h"
#include "OruVidButton.h"
#include "OruVidCheckBox.h"
#include "OruVidCtl.h"
#include "OruVidFraActivator.h"
#include "OruVidFraWindow.h"
#include "OruVidGrid.h"
#include "OruVidLayScrollable.h"
#include "OruVidSelectableRect.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

namespace {

// Counts how often it is told that its connection changed, so a test can detect superfluous
// messages as well as missing ones.
class CountingWidget : public OruVidWidget {
public:
    using OruVidWidget::OruVidWidget;
    void TunnelInformation(int type) override {
        if (type == ConnectionInfo)
            ++connectionChanges;
        // The base class still gets every message, so counting does not alter how the widget
        // behaves.
        OruVidWidget::TunnelInformation(type);
    }
    int connectionChanges = 0;
};

class VidTest : public ::testing::Test {
protected:
    // The journal is shared by the whole process. Clearing it keeps entries of earlier tests out
    // of the counts.
    void SetUp() override { OruDialogJournal::Get().Clear(); }
    void TearDown() override {
        // The request merely queues the destruction and RunPending carries it out, so the order
        // matters. This happens before the fixture's members are released, while the viewer is
        // still held.
        window->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }

    OruVizViewer_var viewer = OruAdopt(new OruVizViewer(nullptr, "Viewer"));
    // A plain pointer, since the window goes through a destruction request and not through delete.
    // TearDown uses it, so a test that destroys the window must put another one here.
    OruVidFraWindow* window = new OruVidFraWindow(viewer, "OruViewMoreCmdWindowDialog");
};

TEST_F(VidTest, ConnectionFollowsTheWindowAndTheVisibilities) {
    auto* grid = new OruVidGrid(window, "Grid");
    auto* leaf = new CountingWidget(grid, "Leaf");
    EXPECT_EQ(0, leaf->IsConnected());
    // Set before Show because the journal entry looked up below records the title at showing time.
    window->SetTitle("Columns");
    window->Show();
    EXPECT_EQ(1, leaf->IsConnected());
    EXPECT_EQ(1, leaf->connectionChanges);
    // The leaf's own visibility is untouched, yet it loses its connection with its parent. That is
    // the second change, after the one caused by Show.
    grid->SetVisibility(0);
    EXPECT_EQ(0, leaf->IsConnected());
    leaf->SetVisibility(0);
    EXPECT_EQ(2, leaf->connectionChanges) << "hiding it under a hidden grid changes nothing";
    // The leaf is already disconnected, so closing the window sends it no further message.
    window->Hide();
    EXPECT_EQ(2, leaf->connectionChanges);
    const OruDialogJournal::Entry* shown = OruDialogJournal::Get().FindLast("show");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Columns", shown->title.ToUTF8());
    EXPECT_EQ(1, OruDialogJournal::Get().Count("hide"));
}

TEST_F(VidTest, ClicksSendActivateWithTheUsersModifiers) {
    auto* box = new OruVidCheckBox(window, "Size");
    auto* rect = new OruVidSelectableRect(window, "SizeRow");
    std::vector<int> modifiers;
    // The null sender means that activations from any widget are accepted, and the ones sent by
    // the window's children arrive here.
    window->AddAnalyseNotificationCB(nullptr, OruVidWidget::GetActivateNotification(),
                                     [&](OruCommand*, OruCommand* sender, OruNotification*, void*) {
                                         // The event is read inside the callback, while the click
                                         // that caused it is being handled; that is how the
                                         // modifier reaches the receiver.
                                         modifiers.push_back(
                                             OruVidWidget::GetCurrentEvent()->GetModifier());
                                         EXPECT_TRUE(sender == box || sender == rect);
                                         return 1;
                                     });
    // Without an argument the click carries modifier 0, the first value in the list, and turns the
    // check on.
    box->Click();
    EXPECT_EQ(1, box->GetChecked());
    rect->Click(OruModifier::Range);
    box->SetSensitivity(0);
    box->Click(OruModifier::Toggle);
    EXPECT_EQ(1, box->GetChecked()) << "an insensitive box does not toggle";
    // Two entries for three clicks: the insensitive box sends no activation either, so Toggle is
    // absent.
    EXPECT_EQ((std::vector<int>{0, OruModifier::Range}), modifiers);
}

TEST_F(VidTest, WindowButtonsAndDestruction) {
    window->SetButtons(OruVidFraWindow::CloseButton, OruVidFraWindow::CloseButton,
                       OruVidFraWindow::CloseButton);
    int buttons = 0, closes = 0, requested = 0;
    window->AddAnalyseNotificationCB(nullptr, OruVidFraWindow::GetButtonNotification(),
                                     [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                         // Summed and not assigned, so a second notification would
                                         // be noticed: 0x20 counted twice would give 0x40.
                                         buttons += window->GetLastButton();
                                         return 1;
                                     });
    window->AddAnalyseNotificationCB(nullptr, OruVidFraWindow::GetCloseNotification(),
                                     [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                         ++closes;
                                         return 1;
                                     });
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(window, OruVidFraWindow::DESTRUCTION_REQUESTED,
                            [&](const OruCallbackInfo&) { ++requested; });
    EXPECT_EQ(S_OK, window->PressButton(0x20));
    // The window was set up with the close button alone. A button it does not have is refused and
    // sends no notification, so the sum stays at 0x20.
    EXPECT_EQ(E_INVALIDARG, window->PressButton(0x40));
    window->CloseBox();
    EXPECT_EQ(0x20, buttons);
    EXPECT_EQ(1, closes);
    // This reference does not keep the window alive; it turns null once the window is gone, which
    // makes the destruction observable.
    OruBaseUnknown_WR alive(window);
    window->RequestDestruction();
    // Asking again is allowed, as the window exists until RunPending. Subscribers are still told
    // just once.
    window->RequestDestruction();
    EXPECT_EQ(1, requested);
    OruApplication::Get().RunPending();
    EXPECT_EQ(nullptr, alive.Get());
    // The old pointer is no longer valid after RunPending.
    window = new OruVidFraWindow(viewer, "Next"); // for TearDown
}

TEST_F(VidTest, ScrollableNotifiesOnlyUserScrolls) {
    auto* scrollable = new OruVidLayScrollable(window, "AdaptorScrollable");
    auto* content = new OruVidGrid(scrollable, "Content");
    scrollable->SetScrolledWidget(content);
    int actions = 0;
    scrollable->AddAnalyseNotificationCB(nullptr,
                                         OruVidLayScrollable::GetScrollActionNotification(),
                                         [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                             ++actions;
                                             return 1;
                                         });
    // A scroll made by the program changes the position without sending the notification, so that
    // a receiver which scrolls in response does not trigger itself.
    scrollable->SetScrollPercentage(0, 40);
    // Both values are out of range and are brought to the nearest limit, -5 to 0 and 130 to 100.
    // The notification is still sent.
    scrollable->UserScroll(-5, 130);
    float h, v;
    scrollable->GetScrollPercentage(h, v);
    EXPECT_EQ(0, h);
    EXPECT_EQ(100, v);
    EXPECT_EQ(1, actions);
    EXPECT_EQ(content, scrollable->GetScrolledWidget());
}

TEST_F(VidTest, ActivatorsEndPerViewer) {
    auto other = OruAdopt(new OruVizViewer(nullptr, "Other"));
    auto* mine = new OruVidFraActivator(window, "Mine", viewer);
    // Both activators have the same parent window, so the viewer passed last is what tells them
    // apart.
    auto* theirs = new OruVidFraActivator(window, "Theirs", other);
    mine->Activate();
    theirs->Activate();
    // Returns how many activators it ended. A second call finds none active for this viewer and
    // returns 0, while the other viewer's stays active.
    EXPECT_EQ(1, OruVidFraActivator::EndActivators(viewer));
    EXPECT_FALSE(mine->IsActive());
    EXPECT_TRUE(theirs->IsActive());
    EXPECT_EQ(0, OruVidFraActivator::EndActivators(viewer));
}

TEST_F(VidTest, GeometryPaletteAndTooltipEvent) {
    // The button further down is given no viewer of its own; it finds this one through its
    // parents.
    window->SetViewer(viewer);
    auto* grid = new OruVidGrid(window, "Grid");
    grid->SetTranslation(10, 20);
    auto* button = new OruVidButton(grid, "MoveUp");
    button->SetGridPosition(0, 1);
    button->SetTranslation(3, 4);
    EXPECT_EQ(button, grid->GetWidgetAt(0, 1));
    EXPECT_EQ(nullptr, grid->GetWidgetAt(0, 0));
    float x, y;
    // Adds up the translations along the parents: 10 + 3 and 20 + 4.
    button->GetAbsoluteTranslation(x, y);
    EXPECT_EQ(13, x);
    EXPECT_EQ(24, y);
    EXPECT_EQ(E_INVALIDARG, button->SetDimension(-1, 5));

    float r, g, b;
    // The theme changes after the widgets were created, so the palette has to be read from the
    // viewer at the time of the call.
    viewer->SetTheme(OruGraphicTheme::Dark);
    ASSERT_EQ(S_OK, button->GetPaletteColor(1, r, g, b));
    // Components are fractions of 1, so a white background would add up to 3.
    EXPECT_LT(r + g + b, 1.0f) << "the dark viewer's background";
    EXPECT_EQ(viewer.Get(), button->GetViewer());
    EXPECT_EQ(E_INVALIDARG, button->GetPaletteColor(3, r, g, b));

    auto* control = new OruVidCtl(window, "Adaptor");
    control->SetEmbeddedWidget(grid);
    void* seen = nullptr;
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(control, OruVidCtl::TooltipBeforeDisplay,
                            [&](const OruCallbackInfo& info) { seen = info.callData; });
    // What is compared is the address: the subscriber must receive the very pointer given to the
    // control, not a copy of the value.
    int data = 5;
    control->BeforeTooltipDisplay(&data);
    EXPECT_EQ(&data, seen);
    EXPECT_EQ(grid, control->GetEmbeddedWidget());
}

} // namespace
