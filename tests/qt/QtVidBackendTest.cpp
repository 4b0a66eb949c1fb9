// The widget toolkit on QWidgets: a shown window builds its widget tree, user clicks go back
// through the toolkit's widgets, program changes show, and hiding the window removes it.
#include "OruApplication.h"
#include "OruQtVidBackend.h"
#include "OruVidButton.h"
#include "OruVidCheckBox.h"
#include "OruVidFraWindow.h"
#include "OruVidGrid.h"
#include "OruVidLayScrollable.h"
#include "OruVidSelectableRect.h"
#include "OruVidSquare.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts from a window that has not been shown, its grid holding a check box in cell 0,0
// and a button in cell 1,0. Tests register their counters and change the tree first where needed,
// then call Show and ask the backend for the Qt widget standing for a toolkit object.
class QtVidBackendTest : public ::testing::Test {
protected:
    QtVidBackendTest() {
        backend.Install();
        window->SetTitle("Columns");
        // The second argument is the button Return presses and the third the one Escape presses,
        // as the key test shows: Return gives 0x01, Escape gives CloseButton.
        window->SetButtons(OruVidFraWindow::CloseButton | 0x01, 0x01, OruVidFraWindow::CloseButton);
        auto* grid = new OruVidGrid(window, "Grid");
        check = new OruVidCheckBox(grid, "Name");
        check->SetLabel("Name");
        check->SetGridPosition(0, 0);
        button = new OruVidButton(grid, "Reset");
        button->SetLabel("Reset");
        button->SetGridPosition(1, 0);
        window->SetContent(grid);
    }
    // Destruction is only requested here, so the pending work must run while the backend and the
    // counters, destroyed after this body, still exist. No event loop runs between tests, so Qt's
    // deferred deletes are flushed by hand as well.
    ~QtVidBackendTest() override {
        window->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns an index into counters, read later as *counters[index]. Register before the action
    // to be counted, since earlier notifications are not seen.
    int Count(OruCommand* sender, OruNotification* notification) {
        // The callback keeps this raw address. It stays valid when the vector grows because the
        // int lives on the heap and only its owner moves.
        int* n = new int(0);
        counters.emplace_back(n);
        sender->AddAnalyseNotificationCB(sender, notification,
                                         [n](OruCommand*, OruCommand*, OruNotification*, void*) {
                                             ++*n;
                                             return 1;
                                         });
        return static_cast<int>(counters.size()) - 1;
    }

    OruQtVidBackend backend;
    // Not freed by the fixture's members: the delayed destruction requested in the destructor ends
    // it.
    OruVidFraWindow* window = new OruVidFraWindow(&OruApplication::Get(), "Chooser");
    OruVidCheckBox* check = nullptr;
    OruVidButton* button = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(QtVidBackendTest, ShownWindowBuildsItsWidgetsAndClicksGoThroughTheToolkit) {
    int checks = Count(check, OruVidWidget::GetActivateNotification());
    int presses = Count(button, OruVidWidget::GetActivateNotification());
    int ok = Count(window, OruVidFraWindow::GetButtonNotification());
    window->Show();
    QWidget* qwindow = backend.GetWidget(window);
    ASSERT_NE(nullptr, qwindow);
    EXPECT_TRUE(qwindow->isVisible());
    EXPECT_EQ("Columns", qwindow->windowTitle().toStdString());
    auto* box = qobject_cast<QCheckBox*>(backend.GetWidget(check));
    auto* push = qobject_cast<QPushButton*>(backend.GetWidget(button));
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, push);
    EXPECT_EQ("Name", box->text().toStdString());

    // One click must set both the toolkit's state and Qt's, and notify once. A count of 2 would
    // mean that the state written back to Qt came round again as another user change.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_EQ(1, check->GetChecked());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(1, *counters[checks]);
    QTest::mouseClick(push, Qt::LeftButton, {}, push->rect().center());
    EXPECT_EQ(1, *counters[presses]);
    // The window's own buttons have no toolkit object to pass to GetWidget, so the button is found
    // by its Qt object name.
    auto* okButton = qwindow->findChild<QPushButton*>("OruButton1");
    ASSERT_NE(nullptr, okButton);
    QTest::mouseClick(okButton, Qt::LeftButton, {}, okButton->rect().center());
    EXPECT_EQ(1, *counters[ok]);
    EXPECT_EQ(0x01, window->GetLastButton());
}

TEST_F(QtVidBackendTest, ProgramChangesShowAndHidingRemovesTheWindow) {
    window->Show();
    // These calls come after Show, so they have to reach widgets that already exist instead of
    // being picked up while the tree is built.
    check->SetChecked(1);
    check->SetLabel("Size");
    button->SetSensitivity(0);
    auto* box = qobject_cast<QCheckBox*>(backend.GetWidget(check));
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ("Size", box->text().toStdString());
    EXPECT_FALSE(backend.GetWidget(button)->isEnabled());
    int closes = Count(window, OruVidFraWindow::GetCloseNotification());
    backend.GetWidget(window)->close(); // the close box asks the program
    EXPECT_EQ(1, *counters[closes]);
    // Closing only notifies. The window stays shown until the program calls Hide, so a program can
    // refuse to close.
    EXPECT_TRUE(window->IsShown());
    window->Hide();
    // Hiding drops the widgets of the whole tree, not just the top one, so a Qt pointer fetched
    // before Hide must not be used after it.
    EXPECT_EQ(nullptr, backend.GetWidget(window));
    EXPECT_EQ(nullptr, backend.GetWidget(check));
}

TEST_F(QtVidBackendTest, UserScrollsReachTheScrollableLayout) {
    auto* scroll = new OruVidLayScrollable(window, "Scroll");
    auto* tall = new OruVidWidget(scroll, "Tall");
    // A height of 2000 in a window resized to 200 makes sure there is something to scroll.
    tall->SetMinimumDimension(100, 2000);
    scroll->SetScrolledWidget(tall);
    window->SetContent(scroll);
    int scrolls = Count(scroll, OruVidLayScrollable::GetScrollActionNotification());
    window->Show();
    auto* area = qobject_cast<QScrollArea*>(backend.GetWidget(scroll));
    ASSERT_NE(nullptr, area);
    backend.GetWidget(window)->resize(200, 200);
    // Lets the layout settle so that the scroll bar has its range before the percentage is set and
    // the maximum is read.
    QApplication::processEvents();
    scroll->SetScrollPercentage(0, 50); // the program's: silent
    EXPECT_EQ(0, *counters[scrolls]);
    // Moving the bar itself stands for the user. It leaves the middle for the end in one step,
    // hence one notification and a vertical percentage of 100.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_EQ(1, *counters[scrolls]);
    float h = 0, v = 0;
    scroll->GetScrollPercentage(h, v);
    EXPECT_FLOAT_EQ(100, v);
}

TEST_F(QtVidBackendTest, GridRefilledWhileShownShowsItsNewCells) {
    window->Show();
    auto* grid = static_cast<OruVidGrid*>(window->GetContent());
    // Detached first, so the grid no longer has it as a child when refilled. The object itself
    // goes later, when the pending work runs.
    check->SetFather(nullptr);
    check->RequestDelayedDestruction();
    auto* rect = new OruVidSelectableRect(grid, "Row");
    rect->SetLabel("Weight");
    rect->SetGridPosition(0, 1);
    // The alpha is written as 55 / 255 so that the 8-bit palette value read back below is exactly
    // 55.
    rect->SetColor(0.8f, 0.8f, 0.8f, 55 / 255.0f);
    auto* square = new OruVidSquare(grid, "Separator");
    square->SetColor(0.8f, 0.8f, 0.8f, 1);
    square->SetGridPosition(1, 1);
    // Called once, after both new cells have their positions. The widgets are looked up only after
    // the pending work has run.
    grid->ChildrenChanged();
    OruApplication::Get().RunPending();
    EXPECT_EQ(nullptr, backend.GetWidget(check));
    auto* label = qobject_cast<QLabel*>(backend.GetWidget(rect));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Weight", label->text().toStdString());
    EXPECT_EQ(55, label->palette().color(QPalette::Window).alpha());
    EXPECT_EQ(QFrame::NoFrame, label->frameShape());
    rect->SetSelected(1); // the program's colour stays, a frame shows the selection
    EXPECT_EQ(QFrame::Box, label->frameShape());
    EXPECT_EQ(55, label->palette().color(QPalette::Window).alpha());
    ASSERT_NE(nullptr, backend.GetWidget(square));
    // 0.8 * 255 = 204.
    EXPECT_EQ(204, backend.GetWidget(square)->palette().color(QPalette::Window).red());
    EXPECT_NE(nullptr, backend.GetWidget(button)); // the other cells are built again
}

TEST_F(QtVidBackendTest, EscapePressesTheEscapeButtonAndReturnTheDefault) {
    int presses = Count(window, OruVidFraWindow::GetButtonNotification());
    window->Show();
    QWidget* qwindow = backend.GetWidget(window);
    // Keys go to the top window, not to a button, so the window itself must pick the button. Both
    // presses share one counter, which is why Return brings it to 2.
    QTest::keyClick(qwindow, Qt::Key_Escape);
    EXPECT_EQ(1, *counters[presses]);
    EXPECT_EQ(OruVidFraWindow::CloseButton, window->GetLastButton());
    QTest::keyClick(qwindow, Qt::Key_Return);
    EXPECT_EQ(2, *counters[presses]);
    EXPECT_EQ(0x01, window->GetLastButton());
}

TEST_F(QtVidBackendTest, PercentageCountsFromTheTopAndHoldsOnceTheRangeIsKnown) {
    auto* scroll = new OruVidLayScrollable(window, "Scroll");
    scroll->SetVerticalScrollbarSide(1);
    auto* tall = new OruVidWidget(scroll, "Tall");
    tall->SetMinimumDimension(100, 2000);
    scroll->SetScrolledWidget(tall);
    scroll->SetScrollPercentage(0, 25); // before any layout gave the bar its range
    window->SetContent(scroll);
    window->Show();
    backend.GetWidget(window)->resize(200, 200);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(backend.GetWidget(scroll));
    ASSERT_NE(nullptr, area);
    QScrollBar* bar = area->verticalScrollBar();
    // Without a range, maximum and value would both be 0 and the comparison below would pass
    // without proving anything.
    ASSERT_GT(bar->maximum(), 0);
    // With a maximum of 1800, 25 percent from the top is 450, while counting from the bottom would
    // give 1350. The tolerance of 1 absorbs integer rounding.
    EXPECT_NEAR(bar->maximum() / 4, bar->value(), 1);
    EXPECT_EQ(Qt::RightToLeft, area->layoutDirection()); // the bar on the left
    // Qt children inherit the layout direction, so the content needs its own, or moving the bar to
    // the left would mirror the content too.
    EXPECT_EQ(Qt::LeftToRight, area->widget()->layoutDirection());
}

} // namespace
