// A list in a view adaptor of a shown toolkit window, on QWidgets: the adaptor's widget is a
// viewer window that paints the list, the scroll area's bars scroll it by whole lines, and the
// layout learns the size of its visible part.
#include "OruApplication.h"
#include "OruListView.h"
#include "OruListViewController.h"
#include "OruQtOffscreen.h"
#include "OruQtVidBackend.h"
#include "OruQtViewerWindow.h"
#include "OruSampleListModel.h"
#include "OruVidFraWindow.h"
#include "OruVidLayScrollable.h"
#include "OruVidViewAdaptor.h"
#include "OruVidViewInternalContainer.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class QtEmbeddedViewTest : public ::testing::Test {
protected:
    QtEmbeddedViewTest() {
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
        backend.GetWidget(window)->resize(400, 300);
        QApplication::processEvents();
    }
    ~QtEmbeddedViewTest() override {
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
    EXPECT_GT(peer->height(), area->viewport()->height());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    float w = 0, h = 0;
    adaptor->GetVidScrollable()->GetDimension(w, h);
    EXPECT_EQ(static_cast<int>(h), area->viewport()->height()) << "the visible part";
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
    scroll->GetQuantization(qh, qv);
    ASSERT_GT(qv, 0);
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(static_cast<int>(10 * qv + qv / 3)); // a third of a line past the tenth
    int firstX = 0, firstY = 0;
    scroll->GetFirstStep(firstX, firstY);
    EXPECT_EQ(firstY, 10);
    EXPECT_EQ(bar->value(), static_cast<int>(10 * qv)) << "snapped to the line";
    EXPECT_FLOAT_EQ(list->GetScrollY(), 10 * qv);

    list->SetScrollY(4 * qv); // the program's scroll shows on the bar
    EXPECT_EQ(bar->value(), static_cast<int>(4 * qv));
}

} // namespace
