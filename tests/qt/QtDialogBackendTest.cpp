// The dialog backend under the offscreen platform: menus pop up as QMenu with their entries and
// choosing one activates the item; tooltips show as a label over the viewer; the editor and the
// combo pop up over their cell and report what the user does; notifications never block here.
#include "Oru2DViewer.h"
#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgNotify.h"
#include "OruDlgPushItem.h"
#include "OruDlgSubMenu.h"
#include "OruDlgTooltip.h"
#include "OruQtDialogBackend.h"
#include "OruQtViewerWindow.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Member order matters here: the window is built from the dialog's viewer, so dialog has to be
// declared before it. The backend is declared first and is therefore destroyed last, after the
// window.
class QtDialogBackendTest : public ::testing::Test {
protected:
    QtDialogBackendTest() {
        backend.Install();
        // The journal is shared by the whole process. Without clearing it, entries from an earlier
        // test would upset the exact counts and the FindLast lookups below.
        OruDialogJournal::Get().Clear();
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    ~QtDialogBackendTest() override {
        // The dialog goes while the window and backend members still exist. RunPending() carries
        // out the request, and the posted DeferredDelete events are then sent by hand because no
        // Qt event loop is running to delete those widgets.
        dialog->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OruDlgContextualMenu* Menu() const { return dialog->GetContextualMenu(); }

    OruQtDialogBackend backend;
    Oru2DViewer* dialog = new Oru2DViewer(&OruApplication::Get(), "Viewer", 0, 200, 100);
    OruQtViewerWindow window{dialog->GetVizViewer()};
};

TEST_F(QtDialogBackendTest, MenuPopsUpWithItsEntriesAndActivatesTheChoice) {
    auto* open = new OruDlgPushItem(Menu(), "Open");
    open->SetTitle("Open");
    auto* more = new OruDlgSubMenu(Menu(), "More");
    more->SetTitle("More");
    auto* sort = new OruDlgPushItem(more, "Sort");
    sort->SetTitle("Sort");
    auto* off = new OruDlgPushItem(Menu(), "Off");
    // This item gets no title and no callback; it is there to show that insensitivity arrives as a
    // disabled QAction.
    off->SetSensitivity(OruDialog::Insensitive);
    std::vector<std::string> chosen;
    // Both items report into the same list, so activating the wrong one, or both, would show up in
    // the comparison with the single name Open.
    for (OruDlgPushItem* item : {open, sort})
        item->AddAnalyseNotificationCB(
            item, OruDlgPushItem::GetMenuActivateNotification(),
            [&chosen](OruCommand* r, OruCommand*, OruNotification*, void*) {
                chosen.push_back(r->GetName().c_str());
                return 1;
            });
    Menu()->Popup();
    auto* qmenu = qobject_cast<QMenu*>(backend.GetWidget(Menu()));
    ASSERT_NE(nullptr, qmenu);
    EXPECT_TRUE(qmenu->isVisible());
    QList<QAction*> actions = qmenu->actions();
    // Three actions are expected although four items were made, because Sort sits in the submenu
    // of More.
    ASSERT_EQ(3, actions.size());
    EXPECT_EQ("Open", actions[0]->text().toStdString());
    ASSERT_NE(nullptr, actions[1]->menu());
    EXPECT_EQ("Sort", actions[1]->menu()->actions().value(0)->text().toStdString());
    EXPECT_FALSE(actions[2]->isEnabled());
    EXPECT_NE(nullptr, OruDialogJournal::Get().FindLast("popup", "ContextualMenu"));

    // The click goes through the action's real geometry, as a user's would. Once the events are
    // processed the backend no longer has a widget for this menu, so qmenu must not be used after
    // that.
    QTest::mouseClick(qmenu, Qt::LeftButton, {}, qmenu->actionGeometry(actions[0]).center());
    QApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"Open"}, chosen);
    EXPECT_FALSE(Menu()->IsVisible());
    EXPECT_EQ(nullptr, backend.GetWidget(Menu()));
}

TEST_F(QtDialogBackendTest, DismissedMenuClosesTheMenuDialog) {
    new OruDlgPushItem(Menu(), "Only");
    int closed = 0;
    Menu()->AddCallback(Menu(), OruDlgContextualMenu::CLOSED,
                        [&](const OruCallbackInfo&) { ++closed; });
    Menu()->Popup();
    auto* qmenu = qobject_cast<QMenu*>(backend.GetWidget(Menu()));
    ASSERT_NE(nullptr, qmenu);
    // Escape closes the QMenu without choosing anything. The menu dialog must learn of it and
    // report CLOSED exactly once, not once for the widget and again for itself.
    QTest::keyClick(qmenu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(Menu()->IsVisible());
    EXPECT_EQ(1, closed);
}

TEST_F(QtDialogBackendTest, TooltipShowsAsALabelNearThePointerOverTheDrawingArea) {
    // The pointer is placed first because the tooltip's position is judged against it: the label's
    // corner must lie strictly right of and below (50, 40), taken in screen coordinates.
    dialog->GetVizViewer()->InjectMouseMove(50, 40, 0);
    unsigned id = OruDlgTooltip::Show(dialog->GetDrawingArea(), "Three rows selected");
    ASSERT_NE(0u, id);
    // The id returned by Show() is the link between the dialog call and the backend's label. After
    // Hide() the same id finds nothing.
    QLabel* label = backend.GetTooltipLabel(id);
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ("Three rows selected", label->text().toStdString());
    QPoint pointer = window.mapToGlobal(QPoint(50, 40));
    EXPECT_GT(label->pos().x(), pointer.x());
    EXPECT_GT(label->pos().y(), pointer.y());
    OruDlgTooltip::Hide(id);
    EXPECT_EQ(nullptr, backend.GetTooltipLabel(id));
    EXPECT_EQ(1, OruDialogJournal::Get().Count("tooltip-show"));
    EXPECT_EQ(1, OruDialogJournal::Get().Count("tooltip-hide"));
}

TEST_F(QtDialogBackendTest, EditorPopsUpOverItsCellAndReportsTheUser) {
    auto* editor = new OruDlgEditor(dialog->GetDrawingArea(), "CellEditor");
    editor->SetText("abc");
    // The rectangle is in drawing area coordinates, x 20 and y 30 with a size of 80 by 18. The
    // line edit is a popup with a screen position, so the check below maps that corner through the
    // window.
    editor->SetRectDimensions(20, 30, 80, 18);
    std::vector<std::string> events;
    // The name is captured by value because e changes with each turn of the loop, while events is
    // shared by reference.
    for (const char* e : {OruDlgEditor::ENTER, OruDlgEditor::ESCAPE, OruDlgEditor::TAB})
        editor->AddCallback(editor, e,
                            [&events, e](const OruCallbackInfo&) { events.push_back(e); });
    editor->SetVisibility(OruDialog::Popup);
    auto* line = qobject_cast<QLineEdit*>(backend.GetWidget(editor));
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(window.mapToGlobal(QPoint(20, 30)), line->pos());
    EXPECT_EQ("abc", line->text().toStdString());
    // Traced from abc: Backspace leaves ab, typing gives abXY, Left puts the cursor before Y, and
    // Delete removes it, leaving abX. The dialog's text has to follow each edit made in the
    // widget.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, "XY");
    QTest::keyClick(line, Qt::Key_Left);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ("abX", editor->GetText().ToUTF8());
    EXPECT_EQ("abX", line->text().toStdString());
    EXPECT_TRUE(editor->IsModified());
    // The keys come in another order than the callbacks were registered, so the result shows the
    // order of events. Return and Escape only report; the editor stays up until it is hidden
    // explicitly below, which is why line can still be used between them.
    QTest::keyClick(line, Qt::Key_Tab);
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(
        (std::vector<std::string>{OruDlgEditor::TAB, OruDlgEditor::ENTER, OruDlgEditor::ESCAPE}),
        events);
    editor->SetVisibility(OruDialog::Hidden);
    EXPECT_EQ(nullptr, backend.GetWidget(editor));
}

TEST_F(QtDialogBackendTest, ComboChoosesLinesThroughTheDialog) {
    auto* combo = new OruDlgCombo(dialog->GetDrawingArea(), "CellCombo");
    OruListValOruUnicodeString lines;
    for (const char* l : {"Low", "Medium", "High"})
        lines.Append(OruUnicodeString(l));
    combo->SetLines(lines);
    combo->SetField("Medium");
    int modified = 0;
    // The callback is added after SetField(), so the initial choice of Medium cannot count as a
    // modification.
    combo->AddAnalyseNotificationCB(combo, OruDlgCombo::GetModifyNotification(),
                                    [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                        ++modified;
                                        return 1;
                                    });
    combo->SetVisibility(OruDialog::Popup);
    auto* box = qobject_cast<QComboBox*>(backend.GetWidget(combo));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(3, box->count());
    // Qt numbers the lines from zero, so Medium, the second line, is index 1.
    EXPECT_EQ(1, box->currentIndex());
    box->showPopup();
    EXPECT_TRUE(combo->IsDroppedDown());
    // Index 2 is High. The dialog has to take the new field from this signal and notify once;
    // opening and closing the list must not add a notification.
    emit box->activated(2); // what choosing the third line in the list does
    box->hidePopup();
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ("High", combo->GetField().ToUTF8());
    EXPECT_EQ(1, modified);
}

TEST_F(QtDialogBackendTest, NotificationsNeverBlockHeadless) {
    // With blocking disallowed, Notify() returns 1 straight away instead of waiting for an answer.
    // The journal still records the text, and no modal widget is left open.
    EXPECT_FALSE(OruQtDialogBackend::IsBlockingAllowed());
    EXPECT_EQ(
        1, OruDlgNotify::Notify(dialog, "Warn", "Title", "Nothing to sort", OruDlgNotify::Warning));
    const OruDialogJournal::Entry* entry = OruDialogJournal::Get().FindLast("notify", "Warn");
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ("Nothing to sort", entry->text.ToUTF8());
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST_F(QtDialogBackendTest, PointerShapesOfTheDrawingAreaReachTheWindow) {
    // The window keeps the shape number as it was given and also turns it into a Qt cursor: 25
    // reads back as 25 and shows as SplitHCursor.
    dialog->GetVizViewer()->SetCursor(25);
    EXPECT_EQ(25, window.GetPointerShape());
    EXPECT_EQ(Qt::SplitHCursor, window.cursor().shape());
}

} // namespace
