// Editing list cells under Qt: real mouse and key events sent to the viewer window open the
// popup over the cell, and real keys typed into the Qt popup reach the model.
#include "Oru2DViewer.h"
#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgEditor.h"
#include "OruEditableListModel.h"
#include "OruListEditor.h"
#include "OruQtDialogBackend.h"
#include "OruQtViewerWindow.h"
#include "OruTestEditingController.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The members are initialised in declaration order, and the window is built from the dialog's
// viewer, so dialog has to stay declared above window. They are destroyed in reverse, after the
// destructor's body has run, so backend outlives both model and window.
class QtListEditorTest : public ::testing::Test {
protected:
    QtListEditorTest() {
        backend.Install();
        editor = new OruListEditor(dialog->GetVizViewer(), "Parts", 2);
        OruIColumnModel_var columns;
        editor->GetColumnModel(columns);
        OruEditableListModel::AddColumnsTo(columns);
        editor->SetModel(OruIViewModel_var(model.Get()));
        // No pointer to the controller is kept, and nothing in the fixture deletes it.
        new OruTestEditingController(editor);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    ~QtListEditorTest() override {
        // The request only queues the destruction and RunPending carries it out. Qt's own deferred
        // deletes wait for an event loop, which a test does not return to, so they are sent by
        // hand. All this happens while window and backend still exist.
        dialog->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The middle of a cell: columns Part 0..130, Material 130..230, Finish 230..330.
    QPoint Cell(int line, int column) const {
        // Takes columns 0 to 2; the last entry is only the right edge of Finish. The point lies 40
        // pixels in from the left edge and halfway down the line: Cell(1, 1) has x = 130 + 40 =
        // 170, and with a header of 24 and rows of 20 its y would be 24 + 20 + 10 = 54.
        const int lefts[] = {0, 130, 230, 330};
        const int row = static_cast<int>(editor->GetRowHeight());
        const int header = static_cast<int>(editor->GetHeaderHeight());
        return QPoint(lefts[column] + 40, header + line * row + row / 2);
    }
    std::string Label(int line, const char* column) {
        OruListValOruBaseUnknown_var rows;
        model->GetItems(OruBaseUnknown_var(), line, 1, rows);
        // One item is asked for, starting at line, and the list counts from 1. The label comes
        // from the model, so it shows what was committed, not what a popup displays.
        return model->GetLabel(rows[1], column).ToUTF8();
    }
    void Click(QPoint at) {
        QTest::mouseMove(&window, at);
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        OruApplication::Get().RunPending();
    }

    OruQtDialogBackend backend;
    Oru2DViewer* dialog = new Oru2DViewer(&OruApplication::Get(), "EditViewer", 0, 480, 240);
    OruQtViewerWindow window{dialog->GetVizViewer()};
    OruVar<OruEditableListModel> model = OruAdopt(new OruEditableListModel(30));
    OruListEditor* editor = nullptr;
};

TEST_F(QtListEditorTest, ADoubleClickOpensTheEditorOverTheCellAndEnterCommitsWhatIsTyped) {
    const QPoint at = Cell(2, 0);
    Click(at); // lays the list out and selects the cell
    QTest::mouseDClick(&window, Qt::LeftButton, {}, at);
    // Ends the second press of the double click.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    OruApplication::Get().RunPending();
    auto* line = qobject_cast<QLineEdit*>(backend.GetWidget(editor->GetTextEditor()));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text().toStdString(), Label(2, "Part"));
    EXPECT_EQ(line->selectedText(), line->text()); // the old text, all selected
    // Over the cell: its line's top, the column's left edge.
    const QPoint cellTop = window.mapToGlobal(
        QPoint(0, static_cast<int>(editor->GetHeaderHeight() + 2 * editor->GetRowHeight())));
    // A top-level widget's pos() is in screen coordinates, hence mapToGlobal above; x is 0 because
    // Part is the leftmost column.
    EXPECT_EQ(line->pos(), cellTop);
    // With the old text all selected, the first key replaces it, so the label ends up as exactly
    // "Axle 7".
    QTest::keyClicks(line, "Axle 7");
    QTest::keyClick(line, Qt::Key_Return);
    OruApplication::Get().RunPending();
    EXPECT_EQ(Label(2, "Part"), "Axle 7");
    EXPECT_EQ(backend.GetWidget(editor->GetTextEditor()), nullptr); // closed
}

TEST_F(QtListEditorTest, ATypedCharacterStartsTheTextAndEscapeCancelsIt) {
    Click(Cell(3, 0));
    const std::string before = Label(3, "Part");
    // Sent to the viewer window, since no popup is open yet; the later keys go to the popup
    // itself.
    QTest::keyClick(&window, 'w');
    auto* line = qobject_cast<QLineEdit*>(backend.GetWidget(editor->GetTextEditor()));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), "w");
    // The cursor stands after the "w", so further typing appends to it.
    EXPECT_EQ(line->cursorPosition(), 1);
    QTest::keyClicks(line, "asher");
    QTest::keyClick(line, Qt::Key_Escape);
    OruApplication::Get().RunPending();
    EXPECT_EQ(Label(3, "Part"), before);
    EXPECT_EQ(backend.GetWidget(editor->GetTextEditor()), nullptr);
}

TEST_F(QtListEditorTest, ACharacterPicksTheComboLineAndTheKeysChooseAnother) {
    Click(Cell(1, 1));
    QTest::keyClick(&window, 't'); // no line starts with it: the first holding it, Steel
    auto* box = qobject_cast<QComboBox*>(backend.GetWidget(editor->GetCombo()));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText().toStdString(), "Steel");
    // No Return follows: the Up key alone has to commit Brass and close the popup.
    QTest::keyClick(box, Qt::Key_Up); // the line above: chosen and committed
    OruApplication::Get().RunPending();
    EXPECT_EQ(Label(1, "Material"), "Brass");
    EXPECT_EQ(backend.GetWidget(editor->GetCombo()), nullptr);
}

} // namespace
