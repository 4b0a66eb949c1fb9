// The dialog toolkit without a window: menus popped up by a right click with their entries,
// tooltips, editors, combos and notification dialogs, as the journal and a backend see them.
#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgFrame.h"
#include "OruDlgNotify.h"
#include "OruDlgPushItem.h"
#include "OruDlgSubMenu.h"
#include "OruDlgTooltip.h"
#include "OruHostCodes.h"
#include "OruTestBox.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps what the dialog objects tell a backend.
class RecordingBackend : public OruDialogBackend {
public:
    // Logs each change as the dialog's name, a colon and the number behind the Change value, so a
    // test can compare a whole sequence as plain strings.
    void DialogChanged(OruDialog* dialog, Change change) override {
        changes.push_back(std::string(dialog->GetName()) + ":" + std::to_string(change));
    }
    // Only the address is kept. Tests compare it with the pointer they created and must not follow
    // it, since the dialog is going away.
    void DialogDestroyed(OruDialog* dialog) override { destroyed.push_back(dialog); }
    void ShowTooltip(unsigned id, OruDialog*, const OruUnicodeString& text) override {
        tooltips.push_back("show " + std::to_string(id) + " " + text.ToUTF8());
    }
    void HideTooltip(unsigned id) override { tooltips.push_back("hide " + std::to_string(id)); }
    // Answers 7, which differs from the 1 that Notify gives with no backend, so the result alone
    // tells who answered.
    int RunNotification(OruDlgNotify* dialog) override {
        ran = dialog;
        return 7;
    }
    // Gives the same origin for every dialog, far from any position the tests set, so a caller can
    // tell this answer from a sum of dialog positions.
    bool GetScreenOrigin(OruDialog*, int& x, int& y) override {
        x = 1000;
        y = 2000;
        return true;
    }
    std::vector<std::string> changes, tooltips;
    std::vector<OruDialog*> destroyed;
    OruDlgNotify* ran = nullptr;
};

class DialogTest : public ::testing::Test {
protected:
    // The journal is shared by the whole process. Without this, entries of an earlier test would
    // upset the counts and the entry indexes that the tests check.
    void SetUp() override { OruDialogJournal::Get().Clear(); }
    void TearDown() override {
        // The installed backend is a local of the test body and is gone by now. It has to be
        // uninstalled before the pending work runs and before the viewer member is destroyed, as
        // both may report to a backend.
        OruDialogBackend::Install(nullptr);
        OruApplication::Get().RunPending();
    }

    // Writes a popup's entries as one string: one '>' per level of depth, the title, "(-)" if the
    // entry is insensitive, "[sub]" if it opens a submenu, then a space. An entry "Size" inside a
    // submenu gives ">Size ", so expected strings end with a space.
    std::string Items(const OruDialogJournal::Entry* entry) {
        std::string all;
        for (auto& item : entry->items)
            all += std::string(item.depth, '>') + item.title.ToUTF8() +
                   (item.sensitive ? "" : "(-)") + (item.subMenu ? "[sub]" : "") + " ";
        return all;
    }

    // Built with the fixture, before SetUp runs, so whatever its construction may journal is
    // cleared before the test body starts.
    OruVar<OruViewer> viewer = OruAdopt(new OruViewer(nullptr, "Viewer", 0, 200, 100));
};

TEST_F(DialogTest, RightClickPopsUpTheMenuTheViewFilledWithItsEntries) {
    OruVizViewer* viz = viewer->GetVizViewer();
    auto viewpoint = OruAdopt(new Oru2DViewpoint);
    // Puts model point (0, 100) at the top left pixel with one unit per pixel and y going up. The
    // click at pixel (50, 50) therefore falls on model point (50, 50), in the middle of the box.
    viewpoint->SetFrame(0, 100, 1, 1);
    viz->AddViewpoint(viewpoint);
    OruTestBox box(viz, "Box", viewpoint, 0, 0, 100, 100);
    int activated = 0;
    // The menu is filled only while the context notification is being handled, so the popup must
    // come after this callback for its entries to be journaled.
    box.GetManipulator()->AddAnalyseNotificationCB(
        nullptr, OruManipulator::GetOruContext(),
        [&](OruCommand*, OruCommand*, OruNotification*, void*) {
            OruDlgContextualMenu* menu = viewer->GetContextualMenu();
            // The second argument is the name that FindChild looks up further down; the title set
            // next is what the journal entry shows. The two need not match.
            auto* hide = new OruDlgPushItem(menu, "Hide");
            hide->SetTitle("Hide this column");
            hide->AddAnalyseNotificationCB(nullptr, OruDlgPushItem::GetMenuActivateNotification(),
                                           [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                               ++activated;
                                               return 1;
                                           });
            auto* all = new OruDlgPushItem(menu, "All");
            all->SetTitle("Show all columns");
            all->SetSensitivity(OruDialog::Insensitive);
            // "Size" is created with the submenu as its father, not the menu. It therefore shows
            // at depth 1 in the popup entry and is left out of the menu's own item count.
            auto* sub = new OruDlgSubMenu(menu, "Columns");
            sub->SetTitle("Show column");
            (new OruDlgPushItem(sub, "Size"))->SetTitle("Size");
            return 0;
        });
    viz->InjectMousePress(50, 50, OruMouseButton::Right, 0);
    viz->InjectMouseRelease(50, 50, OruMouseButton::Right, 0);
    const OruDialogJournal::Entry* popup = OruDialogJournal::Get().FindLast("popup");
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("ContextualMenu", popup->name.Std());
    EXPECT_EQ("Hide this column Show all columns(-) Show column[sub] >Size ", Items(popup));
    // The press and the release together make one popup, not one each.
    EXPECT_EQ(1, OruDialogJournal::Get().Count("popup"));

    auto* hide = static_cast<OruDlgPushItem*>(viewer->GetContextualMenu()->FindChild("Hide"));
    auto* all = static_cast<OruDlgPushItem*>(viewer->GetContextualMenu()->FindChild("All"));
    // The insensitive item is tried first, while the menu is still open: the refusal must leave
    // the menu up, whereas the successful activation after it closes the menu.
    EXPECT_EQ(E_FAIL, all->Activate());
    EXPECT_TRUE(viewer->GetContextualMenu()->IsVisible());
    EXPECT_EQ(S_OK, hide->Activate());
    EXPECT_EQ(1, activated);
    EXPECT_FALSE(viewer->GetContextualMenu()->IsVisible()) << "choosing closes the menu";

    // The next right click starts from an empty menu.
    viz->InjectMousePress(50, 50, OruMouseButton::Right, 0);
    // No release is injected this time: the popup has to come from the press or, at the latest,
    // from the pending work run here.
    OruApplication::Get().RunPending();
    // The callback has run a second time and created its items again. Hide, All and Columns make
    // 3; a menu that kept its former items would hold 6.
    EXPECT_EQ(3, viewer->GetContextualMenu()->GetItemCount());
    EXPECT_EQ(2, OruDialogJournal::Get().Count("popup"));
}

TEST_F(DialogTest, MenuShownByTheViewItselfIsNotPoppedUpTwice) {
    OruDlgContextualMenu* menu = viewer->GetContextualMenu();
    new OruDlgPushItem(menu, "Only");
    menu->Popup();
    int closed = 0;
    // Declared after the counter its callback captures by reference, so it is destroyed first and
    // the callback cannot outlive the counter.
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(menu, OruDlgContextualMenu::CLOSED,
                            [&](const OruCallbackInfo&) { ++closed; });
    menu->Close();
    // The menu is already closed here, so this call must send no second CLOSED event and journal
    // no second "hide".
    menu->Close();
    EXPECT_EQ(1, closed);
    EXPECT_EQ(1, OruDialogJournal::Get().Count("popup"));
    EXPECT_EQ(1, OruDialogJournal::Get().Count("hide"));
}

// A tooltip id is nonzero and differs from one Show to the next, while 0 means that nothing was
// shown. Showing a text over a dialog first hides the one already there.
TEST_F(DialogTest, TooltipsOneAtATimeOverEachDialog) {
    OruDialog* area = viewer->GetDrawingArea();
    ASSERT_NE(nullptr, area);
    EXPECT_EQ("MotifObject", std::string(area->GetName()));
    unsigned first = OruDlgTooltip::Show(area, "First");
    unsigned second = OruDlgTooltip::Show(area, "Second");
    EXPECT_GT(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_FALSE(OruDlgTooltip::IsShown(first)) << "replaced by the second";
    EXPECT_TRUE(OruDlgTooltip::IsShown(second));
    EXPECT_EQ("Second", OruDlgTooltip::GetText(second).ToUTF8());
    OruDlgTooltip::Hide(second);
    // Hiding an id that is already hidden, or the id 0, does nothing and leaves no trace in the
    // journal, as the count of 4 below confirms.
    OruDlgTooltip::Hide(second);
    OruDlgTooltip::Hide(0);
    EXPECT_EQ(0, OruDlgTooltip::GetShownCount());

    auto& journal = OruDialogJournal::Get();
    // The four entries are show First, hide First, show Second, hide Second. The hide of the first
    // tooltip comes before the show of its replacement, and each hide carries the id of the
    // tooltip it ends.
    ASSERT_EQ(4, journal.GetCount());
    EXPECT_EQ("tooltip-show", journal.GetEntry(0)->action.Std());
    EXPECT_EQ("First", journal.GetEntry(0)->text.ToUTF8());
    EXPECT_EQ("MotifObject", journal.GetEntry(0)->name.Std());
    EXPECT_EQ("tooltip-hide", journal.GetEntry(1)->action.Std());
    EXPECT_EQ(first, journal.GetEntry(1)->id);
    EXPECT_EQ(second, journal.GetEntry(3)->id);

    // Show accepts a plain command as well as a null pointer, but answers 0 for both, as neither
    // is a dialog to put a tooltip on.
    auto notADialog = OruAdopt(new OruCommand(nullptr, "Command"));
    EXPECT_EQ(0u, OruDlgTooltip::Show(notADialog, "x"));
    EXPECT_EQ(0u, OruDlgTooltip::Show(nullptr, "x"));
    unsigned third = OruDlgTooltip::Show(area, "Third");
    EXPECT_EQ(0u, OruDlgTooltip::Show(area, "")) << "an empty text shows nothing";
    EXPECT_FALSE(OruDlgTooltip::IsShown(third)) << "and hides what was there";
}

// A tooltip per move, for a long session: the journal keeps the newest entries and no more, in
// the room it took at its first entry (the entries never move).
TEST_F(DialogTest, JournalOfALongSessionStaysBounded) {
    OruDialog* area = viewer->GetDrawingArea();
    ASSERT_NE(nullptr, area);
    auto& journal = OruDialogJournal::Get();
    OruDlgTooltip::Show(area, "First");
    // The address of entry 0 serves as a probe: if the journal reallocated while growing, entry 0
    // would turn up elsewhere. The entry's content may change once old entries are dropped, so
    // only the address is compared.
    const OruDialogJournal::Entry* first = journal.GetEntry(0);
    // Each move hides the previous tooltip and shows its own, two entries per turn. With the first
    // show that makes 1 + 2 * MaxEntries, more than the journal may hold, so it has to drop
    // entries during the loop.
    const int moves = OruDialogJournal::MaxEntries;
    for (int i = 0; i < moves; ++i) {
        OruDlgTooltip::Show(area, OruUnicodeString(("Move " + std::to_string(i)).c_str()));
        ASSERT_EQ(journal.GetEntry(0), first) << "the journal's storage moved at entry " << i;
    }
    EXPECT_LE(journal.GetCount(), OruDialogJournal::MaxEntries);
    // Making room may drop a batch of old entries at once, but no more than half of the bound may
    // be missing at the end.
    EXPECT_GE(journal.GetCount(), OruDialogJournal::MaxEntries / 2);
    const OruDialogJournal::Entry* last = journal.FindLast("tooltip-show");
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("Move " + std::to_string(moves - 1), last->text.ToUTF8());
    // The show comes after the hide it causes, so the newest show is also the very last entry.
    EXPECT_EQ(last, journal.GetEntry(journal.GetCount() - 1));
    // The inner Show runs first and its id goes straight to Hide, so the newest entry becomes a
    // hide.
    OruDlgTooltip::Hide(OruDlgTooltip::Show(area, "Last"));
    EXPECT_EQ("tooltip-hide", journal.GetEntry(journal.GetCount() - 1)->action.Std());
}

TEST_F(DialogTest, TooltipGoesWithItsDialog) {
    auto* popup = new OruDialog(viewer, "Popup");
    unsigned id = OruDlgTooltip::Show(popup, "Over the popup");
    // Destruction waits for the pending work to run. After that the popup pointer must not be
    // used, so the check goes through the tooltip id alone.
    popup->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    EXPECT_FALSE(OruDlgTooltip::IsShown(id));
}

TEST_F(DialogTest, BackendIsToldChangesTooltipsAndDestruction) {
    RecordingBackend backend;
    OruDialogBackend::Install(&backend);
    auto* dialog = new OruDialog(viewer, "CellEditorDlg", 0x504000);
    dialog->SetVisibility(OruDialog::Shown);
    dialog->SetCursor(OruPointerShape::Cell);
    // 3 is not an accepted visibility. The call must fail without telling the backend, which is
    // why only two changes are expected below.
    EXPECT_EQ(E_INVALIDARG, dialog->SetVisibility(3));
    unsigned id = OruDlgTooltip::Show(dialog, "Tip");
    OruDlgTooltip::Hide(id);
    int x, y;
    // With a backend installed its answer is taken: 1000 comes from the recording backend, not
    // from the positions of the dialogs.
    dialog->GetScreenOrigin(x, y);
    EXPECT_EQ(1000, x);
    dialog->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    // The 0 comes from SetVisibility and the 4 from SetCursor, in the order of the calls.
    EXPECT_EQ((std::vector<std::string>{"CellEditorDlg:0", "CellEditorDlg:4"}), backend.changes);
    EXPECT_EQ((std::vector<std::string>{"show " + std::to_string(id) + " Tip",
                                        "hide " + std::to_string(id)}),
              backend.tooltips);
    // The dialog no longer exists at this point; only its former address is compared. It also must
    // be the sole dialog reported.
    EXPECT_EQ(std::vector<OruDialog*>{dialog}, backend.destroyed);
}

// The cursor is set once through the viewer and once through its drawing area, and each time read
// from the other side. A copy kept on either side would go stale in one of the two directions.
TEST_F(DialogTest, ViewerCursorLivesOnItsDrawingArea) {
    OruVizViewer* viz = viewer->GetVizViewer();
    EXPECT_EQ(viewer->GetDrawingArea(), viz->GetDialog());
    viz->SetCursor(OruPointerShape::ResizeHorizontal);
    EXPECT_EQ(25, viewer->GetDrawingArea()->GetCursor());
    viewer->GetDrawingArea()->SetCursor(OruPointerShape::Header);
    EXPECT_EQ(3, viz->GetCursor());
    EXPECT_TRUE(viz->IsAKindOf("OruViz3DViewer"));
}

TEST_F(DialogTest, ScreenOriginSumsThePositionsUpTheDialogs) {
    viewer->SetRectDimensions(100, 50, 200, 100);
    auto* frame = new OruDlgFrame(viewer, "Frame");
    frame->SetRectDimensions(10, 20, 80, 40);
    auto* child = new OruDialog(frame, "Child");
    child->SetFrameAttachment(OruDialog::AllSides);
    // The child is given no size of its own. Attached on all sides, it takes the frame's 80 by 40,
    // and the layout has to run before that can be read.
    frame->Layout();
    int x, y, w, h;
    // No backend is installed, so the positions are added up: x is 100 + 10 + 0 = 110 and y is 50
    // + 20 + 0 = 70.
    child->GetScreenOrigin(x, y);
    EXPECT_EQ(110, x);
    EXPECT_EQ(70, y);
    child->GetRectDimensions(x, y, w, h);
    EXPECT_EQ(80, w);
    EXPECT_EQ(40, h);
    EXPECT_EQ(E_INVALIDARG, child->SetRectDimensions(0, 0, -1, 5));
}

TEST_F(DialogTest, EditorValidatesAModifiedTextBeforeEnter) {
    auto* editor = new OruDlgEditor(viewer, "InCellTextEditor");
    std::string events;
    editor->AddAnalyseNotificationCB(nullptr, OruDlgEditor::GetModifyNotification(),
                                     [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                         events += "modify(" + editor->GetText().ToUTF8() + ") ";
                                         return 1;
                                     });
    auto subscriber = OruAdopt(new OruEventSubscriber);
    // The event name is captured by value because the loop variable changes at each turn, while
    // the callbacks run long after the loop.
    for (const char* e :
         {OruDlgEditor::ENTER, OruDlgEditor::TAB, OruDlgEditor::ESCAPE, OruDlgEditor::FOCUS_LOST})
        subscriber->AddCallback(editor, e, [&events, e](const OruCallbackInfo&) {
            // Cuts the first 12 characters off the event name, leaving short forms such as
            // "EnterEvt". A name of fewer than 12 characters would make substr throw.
            events += std::string(e).substr(12) + " ";
        });
    editor->SetText("apple");
    editor->SelectAll();
    editor->PressEnter(); // opened by Enter: nothing modified yet
    // Everything is still selected from SelectAll, so the typed text replaces "apple" instead of
    // being added to it.
    editor->TypeText("pear");
    EXPECT_EQ("pear", editor->GetText().ToUTF8());
    editor->SetCaret(2);
    // The caret stands between "pe" and "ar". The character goes in there and the caret moves past
    // it, from 2 to 3.
    editor->TypeText("-");
    EXPECT_EQ("pe-ar", editor->GetText().ToUTF8());
    EXPECT_EQ(3, editor->GetCaret());
    editor->PressEnter();
    editor->PressTab();
    editor->PressEscape();
    editor->LoseFocus();
    // The first Enter brings no modify, as setting the text from code does not count as a change.
    // The second brings modify ahead of its EnterEvt, so a listener can take the new text first.
    // That clears the modified state, so Tab, Escape and the loss of focus send their own event
    // alone.
    EXPECT_EQ("EnterEvt modify(pe-ar) EnterEvt TabEvt EscapeEvt FocusLostEvt ", events);
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(DialogTest, ComboPicksLinesAndTypesOnlyWhenEditable) {
    auto* combo = new OruDlgCombo(viewer, "InCellCombo", 0x40000);
    int modified = 0, closeUps = 0;
    combo->AddAnalyseNotificationCB(nullptr, OruDlgCombo::GetModifyNotification(),
                                    [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                        ++modified;
                                        return 1;
                                    });
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(combo, OruDlgCombo::CLOSE_UP,
                            [&](const OruCallbackInfo&) { ++closeUps; });
    combo->SetLines({"apple", "banana", "cab"});
    combo->SetField("cab");
    EXPECT_EQ(3, combo->GetSelectedLine());
    EXPECT_EQ(S_OK, combo->SelectLine(2));
    EXPECT_EQ("banana", combo->GetField().ToUTF8());
    EXPECT_EQ(E_INVALIDARG, combo->SelectLine(4));
    EXPECT_EQ(E_FAIL, combo->TypeText("kiwi"));
    // The list is not open yet, so this call is ignored. Only the CloseUp that follows DropDown
    // sends the event.
    combo->CloseUp();
    combo->DropDown();
    combo->CloseUp();
    EXPECT_EQ(1, modified);
    EXPECT_EQ(1, closeUps);
    // Differs from the first combo by the bit 0x100000 in its last argument, and accepts typing
    // where the first refuses it.
    auto* editable = new OruDlgCombo(viewer, "Editable", 0x140000);
    EXPECT_EQ(S_OK, editable->TypeText("kiwi"));
    // 0 stands for no selected line: the typed text matches none, as this combo was given no
    // lines.
    EXPECT_EQ(0, editable->GetSelectedLine());
    combo->SetVisibility(OruDialog::Shown);
    // The second argument narrows the search to entries of that name. The entry holds the combo's
    // field as text and its lines as items.
    const OruDialogJournal::Entry* shown = OruDialogJournal::Get().FindLast("show", "InCellCombo");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("banana", shown->text.ToUTF8());
    EXPECT_EQ(3u, shown->items.size());
}

TEST_F(DialogTest, NotificationDialogNeverBlocksWithoutABackend) {
    // With no backend to run the dialog, Notify returns 1 at once and leaves the name, title and
    // message in the journal.
    EXPECT_EQ(1, OruDlgNotify::Notify(viewer->GetVizViewer(), "OruViewRecordError",
                                      "OruView Record Error", "Two views share a path",
                                      OruDlgNotify::Error));
    const OruDialogJournal::Entry* entry = OruDialogJournal::Get().FindLast("notify");
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ("OruViewRecordError", entry->name.Std());
    EXPECT_EQ("OruView Record Error", entry->title.ToUTF8());
    EXPECT_EQ("Two views share a path", entry->text.ToUTF8());

    RecordingBackend backend;
    OruDialogBackend::Install(&backend);
    // A null father is accepted, and the backend's own result, 7, is passed back to the caller.
    EXPECT_EQ(7, OruDlgNotify::Notify(nullptr, "Info", "Title", "Message"));
    EXPECT_NE(nullptr, backend.ran);
}

} // namespace
