// A list in a view adaptor of a shown toolkit window, on QWidgets: the adaptor's widget is a
// viewer window that paints the list, the scroll area's bars scroll it by whole lines, and the
// layout learns the size of its visible part. The adaptor's notifications are tooltip windows
// styled by the shipped style sheet. A list editor in an adaptor opens its popup over the cell
// the scrolled area shows. A tree in an adaptor scrolled to its far right takes the bar to its end.
#include "OruApplication.h"
#include "OruDlgEditor.h"
#include "OruEditableListModel.h"
#include "OruGeneratedTreeModel.h"
#include "OruListEditor.h"
#include "OruListView.h"
#include "OruListViewController.h"
#include "OruPathElement.h"
#include "OruQtDialogBackend.h"
#include "OruQtOffscreen.h"
#include "OruQtVidBackend.h"
#include "OruQtViewerWindow.h"
#include "OruSampleListModel.h"
#include "OruTestEditingController.h"
#include "OruTreeView.h"
#include "OruVidFraWindow.h"
#include "OruVidLayScrollable.h"
#include "OruVidTooltipFrame.h"
#include "OruVidViewAdaptor.h"
#include "OruVidViewInternalContainer.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets its own window with a list of 200 rows inside an adaptor, far more than fit in a
// height of 300 pixels, so the vertical bar has something to scroll. The tests reach the Qt side
// by asking the backend for the widget of a toolkit object.
class QtEmbeddedViewTest : public ::testing::Test {
protected:
    QtEmbeddedViewTest() {
        // Member initialisers run before this body, so the toolkit window object already exists at
        // this point; the adaptor, the list and the call to Show() come after the backend is
        // installed.
        backend.Install();
        adaptor = new OruVidViewAdaptor(window, "Adaptor");
        window->SetContent(adaptor);
        window->SetResizable(1);
        list = new OruListView(adaptor, "List", 2);
        OruIColumnModel_var columns;
        list->GetColumnModel(columns);
        OruSampleListModel::AddColumnsTo(columns);
        model = OruAdopt(new OruSampleListModel(200));
        list->SetModel(OruIViewModel_var(model.Get()));
        new OruListViewController(list);
        window->Show();
        // The widget is resized after Show(), and the events are processed so that the layout has
        // settled before a test reads any size.
        backend.GetWidget(window)->resize(400, 300);
        QApplication::processEvents();
    }
    ~QtEmbeddedViewTest() override {
        // Only the window is asked to go; the adaptor and the list are not destroyed separately.
        // This runs while the backend member is still alive.
        window->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    OruQtVidBackend backend;
    OruVidFraWindow* window = new OruVidFraWindow(&OruApplication::Get(), "Embedding");
    OruVidViewAdaptor* adaptor = nullptr;
    OruListView* list = nullptr;
    OruVar<OruSampleListModel> model;
};

TEST_F(QtEmbeddedViewTest, TheAdaptorsWidgetIsAViewerWindowThatPaintsTheList) {
    OruVidViewInternalContainer* inner = adaptor->GetInternalVidViewAdaptor();
    auto* peer = dynamic_cast<OruQtViewerWindow*>(backend.GetWidget(inner));
    ASSERT_NE(nullptr, peer);
    EXPECT_EQ(peer->GetViewer(), inner->GetViewer());
    EXPECT_EQ(list->GetViewer(), inner->GetViewer());
    // The list's content is taller than the area: the widget takes its height, the bar shows.
    auto* area = qobject_cast<QScrollArea*>(backend.GetWidget(adaptor->GetVidScrollable()));
    ASSERT_NE(nullptr, area);
    // The viewer's widget is as tall as the content, not as the visible area. The scroll area
    // moves this tall widget behind its viewport, so positions in it are content positions.
    EXPECT_GT(peer->height(), area->viewport()->height());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    float w = 0, h = 0;
    adaptor->GetVidScrollable()->GetDimension(w, h);
    EXPECT_EQ(static_cast<int>(h), area->viewport()->height()) << "the visible part";
    // The list's own view fills the whole widget, whereas GetDimension() above reported just the
    // part the viewport shows.
    int x, y, vw, vh;
    list->GetPosition(x, y, vw, vh);
    EXPECT_EQ(vw, peer->width());
    EXPECT_EQ(vh, peer->height());

    // The list paints inside the widget: its rows are not all background.
    QImage image = OruQtOffscreen::Render(inner->GetViewer());
    ASSERT_FALSE(image.isNull());
    const QRgb corner = image.pixel(image.width() - 1, image.height() - 1);
    int differing = 0;
    for (int px = 0; px < std::min(image.width(), 200); ++px)
        differing += image.pixel(px, 30) != corner;
    EXPECT_GT(differing, 10);
}

TEST_F(QtEmbeddedViewTest, TheBarScrollsTheListByWholeLines) {
    OruVidLayScrollable* scroll = adaptor->GetVidScrollable();
    auto* area = qobject_cast<QScrollArea*>(backend.GetWidget(scroll));
    ASSERT_NE(nullptr, area);
    float qh = 0, qv = 0;
    // The vertical quantum is the height of one line in pixels. It has to be positive, since every
    // position below is a multiple of it.
    scroll->GetQuantization(qh, qv);
    ASSERT_GT(qv, 0);
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(static_cast<int>(10 * qv + qv / 3)); // a third of a line past the tenth
    int firstX = 0, firstY = 0;
    scroll->GetFirstStep(firstX, firstY);
    EXPECT_EQ(firstY, 10);
    EXPECT_EQ(bar->value(), static_cast<int>(10 * qv)) << "snapped to the line";
    EXPECT_FLOAT_EQ(list->GetScrollY(), 10 * qv);

    // The opposite direction: with the same line height the bar has to move to 72 when the list is
    // scrolled by the program.
    list->SetScrollY(4 * qv); // the program's scroll shows on the bar
    EXPECT_EQ(bar->value(), static_cast<int>(4 * qv));
}

TEST_F(QtEmbeddedViewTest, ANotificationIsAStyledTooltipWindowGoneAtTheNextClick) {
    OruVidViewInternalContainer* inner = adaptor->GetInternalVidViewAdaptor();
    auto* peer = dynamic_cast<OruQtViewerWindow*>(backend.GetWidget(inner));
    ASSERT_NE(nullptr, peer);
    // The pointer is put at (60, 40) to show that it does not decide the place: the expected
    // position (17, 7) lies three pixels left of and above the requested offset (20, 10), measured
    // from the widget's corner.
    inner->GetViewer()->InjectMouseMove(60, 40, 0);
    // The text is long on purpose, so that it has to wrap to stay within the width limit checked
    // below.
    const char* text = "The list was saved to the shared folder; the other sessions see it from "
                       "now on, and their next refresh shows the new rows in their place.";
    adaptor->DisplayNotification(
        OruUnicodeString(text), OruUnicodeString("graphic/icons/normal/I_WestInfo.png"),
        OruMathPoint2Df(16, 16), OruUnicodeString("Info"), OruMathPoint2Df(20, 10));
    QApplication::processEvents();
    QWidget* tip = backend.GetTooltipFrameWidget();
    ASSERT_NE(nullptr, tip);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), peer->mapToGlobal(QPoint(17, 7))) << "the offset from the corner";
    auto* label = tip->findChild<QLabel*>("OruTooltipText");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(label->text(), QString(text));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->width(), 420);
    auto* level = tip->findChild<QLabel*>("OruTooltipLevel");
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(level->text(), QString("Info"));
    auto* image = tip->findChild<QLabel*>("OruTooltipImage");
    ASSERT_NE(nullptr, image);
    // The pixmap must have the size passed to DisplayNotification(), whatever the size of the icon
    // file.
    EXPECT_EQ(image->pixmap().size(), QSize(16, 16));
    // The style sheet's template: background inside the border, the border's colour outside.
    const QImage shot = tip->grab().toImage();
    // Both samples are taken at half height, away from the corners: column 0 falls on the border
    // and column 3 on the background inside it.
    EXPECT_EQ(QColor(shot.pixel(3, shot.height() / 2)).name(), QString("#fff6d5"));
    EXPECT_EQ(QColor(shot.pixel(0, shot.height() / 2)).name(), QString("#b39b4d"));

    // The click lands on the viewer, not on the tooltip. The shared frame's state and its widget
    // are both checked, and the widget is only hidden, so tip can still be read.
    QTest::mouseClick(peer, Qt::LeftButton, {}, QPoint(5, 5)); // anywhere else
    EXPECT_FALSE(OruVidTooltipFrame::Get().IsShown());
    EXPECT_FALSE(tip->isVisible());
}

// This test needs two backends at once, one for the window's widgets and one for the editor's
// popup, so it builds its own window instead of using the fixture.
TEST(QtEmbeddedEditorTest, ADoubleClickOnTheScrolledListEditsTheCellShownThere) {
    OruQtVidBackend widgets;
    OruQtDialogBackend dialogs;
    widgets.Install();
    dialogs.Install();
    auto* window = new OruVidFraWindow(&OruApplication::Get(), "EditingWindow");
    auto* adaptor = new OruVidViewAdaptor(window, "Adaptor");
    window->SetContent(adaptor);
    window->SetResizable(1);
    auto* editor = new OruListEditor(adaptor, "Parts", 2);
    OruIColumnModel_var columns;
    editor->GetColumnModel(columns);
    OruEditableListModel::AddColumnsTo(columns);
    auto model = OruAdopt(new OruEditableListModel(60));
    editor->SetModel(OruIViewModel_var(model.Get()));
    new OruTestEditingController(editor);
    window->Show();
    widgets.GetWidget(window)->resize(480, 300);
    QApplication::processEvents();
    auto* peer =
        dynamic_cast<OruQtViewerWindow*>(widgets.GetWidget(adaptor->GetInternalVidViewAdaptor()));
    auto* area = qobject_cast<QScrollArea*>(widgets.GetWidget(adaptor->GetVidScrollable()));
    ASSERT_NE(nullptr, peer);
    ASSERT_NE(nullptr, area);
    // Qt positions are whole pixels, so the row and header heights are cut to integers before any
    // arithmetic.
    const int row = static_cast<int>(editor->GetRowHeight());
    const int header = static_cast<int>(editor->GetHeaderHeight());
    area->verticalScrollBar()->setValue(5 * row); // R5 at the top
    QApplication::processEvents();
    ASSERT_EQ(static_cast<int>(editor->GetScrollY()), 5 * row);

    // The second row shown is the seventh of the content, below the header that follows.
    const QPoint at(40, header + 6 * row + row / 2);
    QTest::mouseMove(peer, at);
    QTest::mouseClick(peer, Qt::LeftButton, {}, at);
    QTest::mouseDClick(peer, Qt::LeftButton, {}, at);
    QTest::mouseRelease(peer, Qt::LeftButton, {}, at);
    // Pending work is run before the popup is looked up, and again after Return before the model
    // is read.
    OruApplication::Get().RunPending();
    auto* line = qobject_cast<QLineEdit*>(dialogs.GetWidget(editor->GetTextEditor()));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    OruListValOruBaseUnknown_var rows;
    // The model counts rows from zero, so first is 6 for the seventh row, but the returned list
    // counts from one and its single element is rows[1].
    model->GetItems(OruBaseUnknown_var(), 6, 1, rows);
    EXPECT_EQ(line->text().toStdString(), model->GetLabel(rows[1], "Part").ToUTF8());
    // The popup starts at the row's top left corner: with the same sizes, y is 128 in the widget,
    // then mapped to the screen.
    EXPECT_EQ(line->pos(), peer->mapToGlobal(QPoint(0, header + 6 * row))) << "over the cell";
    // The label must end up as exactly this text, so typing has to replace the old content, not
    // add to it.
    QTest::keyClicks(line, "Axle 9");
    QTest::keyClick(line, Qt::Key_Return);
    OruApplication::Get().RunPending();
    EXPECT_EQ(model->GetLabel(rows[1], "Part").ToUTF8(), "Axle 9");

    // The cleanup is done by hand because there is no fixture destructor, and it must come before
    // the two local backends go out of scope.
    window->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(QtEmbeddedTreeTest, AScrollToTheFarRightTakesTheBarToTheEnd) {
    OruQtVidBackend backend;
    backend.Install();
    auto* window = new OruVidFraWindow(&OruApplication::Get(), "EmbeddedTree");
    auto* adaptor = new OruVidViewAdaptor(window, "Adaptor");
    window->SetContent(adaptor);
    window->SetResizable(1);
    auto* tree = new OruTreeView(adaptor, "Tree", 2);
    // A chain opened 60 levels deep: wider than the area.
    auto chain = OruGeneratedTreeModel::MakeChain(60);
    tree->SetModel(OruIViewModel_var(chain.Get()));
    tree->SetRoot(OruAdopt(new OruPathElement(chain->Root().Get())));
    // Nodes are opened from the root downwards, so each one's parent is already expanded. The
    // indentation of 60 levels makes the tree wider than the 150 pixels given to the window.
    for (int i = 0; i < 60; ++i)
        tree->Expand(chain->Node(i));
    window->Show();
    backend.GetWidget(window)->resize(150, 300);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(backend.GetWidget(adaptor->GetVidScrollable()));
    ASSERT_NE(nullptr, area);
    QScrollBar* bar = area->horizontalScrollBar();
    // Without this check, a bar with no range would pass the final comparison as zero against
    // zero.
    ASSERT_GT(bar->maximum(), 0);
    float w = 0, h = 0;
    adaptor->GetVidScrollable()->GetDimension(w, h);
    // The farthest scroll is the full width less the visible part, which the density converts to
    // the tree's units. With a virtual width of 900, a visible width of 150 and a density of 1, it
    // is 750.
    tree->SetScrollX(tree->GetVirtualWidth() - w * tree->GetDensity(), 0);
    QApplication::processEvents();
    // The bar must be exactly at its end; stopping even one pixel short through rounding fails
    // here.
    EXPECT_EQ(bar->value(), bar->maximum());

    window->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
