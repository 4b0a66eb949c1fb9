// In-place editing of list cells, driven as a user drives it: keys and double clicks over the
// list open a popup over the cell, what is typed in the popup (through the editor and combo
// dialogs, as the windowing backend feeds them) is committed or cancelled, and a recorded editing
// session replays to the same model contents.
#include "OruListEditor.h"
#include "OruListViewFixture.h"
#include "OruTestEditModel.h"
#include "OruTestEditingController.h"

#include "Oru2DViewer.h"
#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgEditor.h"
#include "OruDlgFrame.h"
#include "OruHostCodes.h"
#include "OruRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a list editor through simulated pointer and keyboard input and checks both the popup and
// what reaches the model. A test may prepare its own model first; MakeEditor then builds the
// editor around it and draws once, so that clicks find cells. TypeOver opens a popup over a cell,
// Text() or GetCombo() stands for the dialog inside it, and closing that dialog commits or
// cancels. Results are read back from the model through Label, setLabels or edited, not from the
// screen.
class ListEditor : public OruListViewTest {
protected:
    void SetUp() override {
        OruListViewTest::SetUp();
        viewer->SetGraphicSize(300, 120); // columns A 0..80, B 80..140, C 140..240
    }
    // The raw editor pointer is cleared and the model reference released before the base fixture
    // tears down, so neither outlasts the objects it relates to.
    void TearDown() override {
        editor = nullptr;
        editModel = nullptr;
        OruListViewTest::TearDown();
    }
    // A model already placed in editModel is kept, and rows then has no effect. Tests that need
    // combo values or read-only cells therefore set editModel before calling this.
    void MakeEditor(int rows = 20) {
        editor = new OruListEditor(viewer, "Editor", 2);
        // The inherited helpers work on list, so it must point to the editor before Redraw or any
        // click.
        list = editor;
        OruTestAddColumns(editor);
        if (!editModel)
            editModel = OruAdopt(new OruTestEditModel(rows));
        editor->SetModel(OruIViewModel_var(editModel.Get()));
        basic = new OruTestEditingController(editor);
        Redraw();
    }
    // Moves the cursor onto a cell (selecting it), then types a character there.
    void TypeOver(int x, int line, unsigned character) {
        Move(x, RowY(line));
        Click(x, RowY(line));
        Key(character, character);
    }
    std::string Label(int row, const char* column) {
        return editModel->GetLabel(editModel->rows[static_cast<size_t>(row)], column).ToUTF8();
    }
    OruDlgEditor* Text() { return editor->GetTextEditor(); }
    // The text editor may not exist yet, hence the null test before asking whether it is visible.
    bool TextShown() { return Text() && Text()->IsVisible(); }

    OruListEditor* editor = nullptr;
    OruVar<OruTestEditModel> editModel;
    OruTestEditingController* basic = nullptr; // under the editor
};

TEST_F(ListEditor, ATypedCharacterPicksTheComboLineThatMatchesIt) {
    struct Case {
        unsigned character;
        // The text expected in the combo field. No line starts with "z", so that case keeps the
        // cell's old label, "R1 C".
        const char* field;
    } cases[] = {{'b', "banana"}, {'a', "apple"}, {'z', "R1 C"}, {'c', "cab"}};
    editModel = OruAdopt(new OruTestEditModel(20));
    editModel->comboValues["C"] = {"apple", "banana", "cab"};
    MakeEditor();
    for (const Case& c : cases) {
        TypeOver(150, 1, c.character);
        ASSERT_NE(editor->GetCombo(), nullptr);
        EXPECT_TRUE(editor->GetCombo()->IsVisible());
        EXPECT_EQ(editor->GetComboMode(), 1);
        EXPECT_EQ(editor->GetCombo()->GetField().ToUTF8(), c.field) << char(c.character);
        editor->GetCombo()->DropDown();
        // Closing the dropped list is what commits the field; no Enter is sent.
        editor->GetCombo()->CloseUp();
        EXPECT_FALSE(editor->GetCombo()->IsVisible());
        EXPECT_EQ(Label(1, "C"), c.character == 'z' ? "R1 C" : c.field) << char(c.character);
        // Restores the labels for the next case. Without it "z" would start from the "apple"
        // committed just before, not from "R1 C".
        editModel->RevertAll();
    }
}

TEST_F(ListEditor, ACharacterStartsTheTextAndEnterOpensTheOldTextSelected) {
    MakeEditor();
    TypeOver(30, 2, 'x');
    ASSERT_TRUE(TextShown());
    EXPECT_EQ(Text()->GetText().ToUTF8(), "x");
    int start = 0, end = 0;
    Text()->GetSelection(start, end);
    EXPECT_EQ(Text()->GetCaret(), 1);
    // An empty selection after the "x" means that further typing appends: "yz" gives "xyz" instead
    // of replacing the first character.
    EXPECT_EQ(start, end);
    EXPECT_EQ(editor->GetEditionContext(), 1);
    Text()->TypeText("yz");
    Text()->PressEnter(); // validated: committed, one row down
    EXPECT_EQ(Label(2, "A"), "xyz");
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(Cursor(), std::make_pair(0, 3));

    Key(OruKey::Enter);
    ASSERT_TRUE(TextShown());
    EXPECT_EQ(Text()->GetText().ToUTF8(), "R3 A");
    Text()->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    // "R3 A" has four characters, so 0 to 4 selects the whole text.
    EXPECT_EQ(end, 4);
    Text()->PressEnter(); // the first Enter of an opening by Enter is ignored
    EXPECT_TRUE(TextShown());
    Text()->PressEnter();
    EXPECT_FALSE(TextShown());
    // The second popup closed with its text unchanged, and no label was set for R3: the one entry
    // is the earlier edit.
    EXPECT_EQ(editModel->setLabels, std::vector<std::string>{"R2 A=xyz"});
}

TEST_F(ListEditor, ACommitReachesEveryEditableSelectedRow) {
    editModel = OruAdopt(new OruTestEditModel(20));
    editModel->readOnly = {"R2 B"};
    MakeEditor();
    Move(90, RowY(1));
    Click(90, RowY(1));
    for (int row : {2, 3})
        basic->AddToSelection(editModel->rows[static_cast<size_t>(row)].Get(), 0);
    Key('n', 'n');
    ASSERT_TRUE(TextShown());
    Text()->TypeText("ew");
    Text()->PressTab(); // committed, one column right
    EXPECT_EQ(Label(1, "B"), "new");
    // R2 is selected too, but its B cell is read-only: the commit passes over it and still reaches
    // R3.
    EXPECT_EQ(Label(2, "B"), "R2 B");
    EXPECT_EQ(Label(3, "B"), "new");
    EXPECT_EQ(Cursor(), std::make_pair(2, 1));
}

TEST_F(ListEditor, EscapeAfterTypingLeavesTheModelUnchanged) {
    MakeEditor();
    TypeOver(30, 4, 'q');
    Text()->TypeText("uit");
    Text()->PressEscape();
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(Label(4, "A"), "R4 A");
    EXPECT_TRUE(editModel->setLabels.empty());
    // A lost focus commits, and so does the application's deactivation.
    TypeOver(30, 5, 'k');
    Text()->LoseFocus();
    EXPECT_EQ(Label(5, "A"), "k");
    TypeOver(30, 2, 'd');
    ASSERT_TRUE(TextShown());
    OruApplication::Get().Deactivate();
    EXPECT_EQ(Label(2, "A"), "d");
    EXPECT_FALSE(TextShown());
}

TEST_F(ListEditor, NonEditableCellsAndModelsWithoutEditingOpenNothing) {
    editModel = OruAdopt(new OruTestEditModel(20));
    editModel->readOnly = {"R1 A"};
    MakeEditor();
    TypeOver(30, 1, 'x');
    // A null popup is a stronger check than a hidden one: none was ever created for this cell.
    EXPECT_EQ(editor->GetTextPopup(), nullptr);
    EXPECT_FALSE(editor->GetEditedObject());
    editor->SetModel(OruIViewModel_var(OruAdopt(new OruTestListModel(20)).Get()));
    Redraw();
    // R1 B was not read-only in the former model, so a popup here would show that the editor still
    // used it.
    TypeOver(90, 1, 'x');
    EXPECT_EQ(editor->GetTextPopup(), nullptr);
}

TEST_F(ListEditor, ACellPartlyHiddenAtTheRightScrollsIntoViewForItsPopup) {
    MakeEditor();
    editor->AddColumn("D", "Delta", 120); // 240..360, the view ends at 300 (less the bar)
    Redraw();
    int top = 0, height = 0;
    editor->GetRowBounds(editModel->rows[1], top, height);
    EXPECT_EQ(top, kHeaderHeight + kRowHeight);
    EXPECT_EQ(height, kRowHeight);
    EXPECT_EQ(editor->GetScrollX(), 0);
    // x = 250 is in the visible part of D. With the bar taking 18 pixels the view ends at 282, so
    // 360 − 282 = 78 pixels of the column are hidden before the scroll.
    TypeOver(250, 1, 'x');
    ASSERT_TRUE(TextShown());
    EXPECT_GT(editor->GetScrollX(), 0);
    int x = 0, y = 0, w = 0, h = 0;
    editor->GetTextPopup()->GetRectDimensions(x, y, w, h);
    EXPECT_GE(x, 0);
    EXPECT_LE(x + w, 300 - 18); // inside the view, left of the vertical bar
    EXPECT_EQ(y, kHeaderHeight + kRowHeight);
    EXPECT_EQ(h, kRowHeight);
}

TEST_F(ListEditor, ARecordedEditingSessionReplaysToTheSameModel) {
    editModel = OruAdopt(new OruTestEditModel(20));
    editModel->comboValues["C"] = {"apple", "banana", "cab"};
    MakeEditor();
    OruRecord::GetMain()->StartCapture();
    TypeOver(30, 1, 'h');
    Text()->TypeText("i");
    Text()->PressEnter(); // R1 A=hi, down to R2
    TypeOver(90, 3, 'w');
    Text()->PressEscape(); // nothing
    TypeOver(150, 4, 'b');
    editor->GetCombo()->DropDown();
    editor->GetCombo()->CloseUp(); // R4 C=banana
    DoubleClick(90, RowY(5));
    // Selecting everything makes "five" replace the old text, whatever selection the double click
    // left.
    Text()->SelectAll();
    Text()->TypeText("five");
    Text()->PressTab(); // R5 B=five
    const auto captured = editModel->setLabels;
    // Entries and levels are copied before Stop because StartReplay needs both later.
    auto entries = OruRecord::GetMain()->GetEntries();
    auto levels = OruRecord::GetMain()->GetSoftwareRecordLevels();
    OruRecord::GetMain()->Stop();
    ASSERT_EQ(captured, (std::vector<std::string>{"R1 A=hi", "R4 C=banana", "R5 B=five"}));

    // A new model of the same rows, replayed onto.
    editModel = OruAdopt(new OruTestEditModel(20));
    editModel->comboValues["C"] = {"apple", "banana", "cab"};
    editor->SetModel(OruIViewModel_var(editModel.Get()));
    // A commit reaches the selected rows, so a selection left from the capture could spread the
    // replayed edits to other rows.
    basic->ClearSelection(0);
    Redraw();
    OruRecord::GetMain()->StartReplay(entries, levels);
    // Redrawing after each replayed event lets the next one meet a list that is up to date.
    while (OruRecord::GetMain()->ReplayNext())
        Redraw();
    OruRecord::GetMain()->Stop();
    // Compares the final value per row and column. The edit of R3 B, cancelled by Escape, must
    // leave no entry.
    EXPECT_EQ(editModel->edited,
              (std::map<std::pair<std::string, std::string>, std::string>{
                  {{"R1", "A"}, "hi"}, {{"R4", "C"}, "banana"}, {{"R5", "B"}, "five"}}));
}

TEST_F(ListEditor, InAFrameTheEditorGetsAViewerOfItsOwn) {
    for (int style : {0, OruDlgFrame::Grid}) {
        auto* frame = new OruDlgFrame(root, "Frame", style);
        frame->SetRectDimensions(0, 0, 300, 200);
        auto* inFrame = new OruListEditor(frame, "FrameList", 2);
        auto* own = dynamic_cast<Oru2DViewer*>(frame->FindChild("Viewer"));
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->IsVisible());
        int column = 0, row = 0, columnSpan = 0, rowSpan = 0, constraint = 0;
        own->GetGridConstraints(column, row, columnSpan, rowSpan, constraint);
        if (style == OruDlgFrame::Grid)
            EXPECT_EQ(constraint, 30);
        else
            EXPECT_EQ(own->GetFrameAttachment(), OruDialog::AllSides);
        // The editor was given the frame as its father, yet ends up under the viewer created
        // inside that frame.
        EXPECT_EQ(inFrame->GetFather(), own->GetVizViewer());
        EXPECT_EQ(inFrame->GetViewer(), own->GetVizViewer());
        EXPECT_EQ(inFrame->GetBlackBox(), own->GetDrawingArea());
        frame->RequestDelayedDestruction();
    }
}

} // namespace
