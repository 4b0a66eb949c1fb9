// The list page's menus and column chooser as real Qt widgets under real events: a right click
// on the viewer window pops up a QMenu with the controller's and the model's entries, a click on
// "More..." opens the chooser window, and its check boxes, rows and buttons change the list.
// The open menu and the chooser are compared with golden images (tests/qt/golden).
#include "OruApplication.h"
#include "OruFindView.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruGoldenComparison.h"
#include "OruListPageView.h"
#include "OruListView.h"
#include "OruQtFont.h"
#include "OruQtHost.h"
#include "OruQtViewerWindow.h"

#include "Oru2DViewer.h"
#include "OruDlgContextualMenu.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtListMenus : public ::testing::Test {
protected:
    QtListMenus() {
        // Widgets in the font the views draw with, so that the goldens hold on every machine.
        QApplication::setFont(QFont(OruQtFont::GetShared()->GetFamily(), 9));
        stage.Open(*OruFindGalleryPage("list"));
        window = std::make_unique<OruQtViewerWindow>(stage.GetViewer());
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    ~QtListMenus() override {
        if (QMenu* menu = Menu())
            menu->hide();
        QApplication::processEvents();
        window.reset();
        stage.Close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setFont(QFont());
    }
    OruListView* MainList() const {
        auto* page = OruFindView<OruListPageView>(stage.GetViewer());
        return page ? page->GetMainList() : nullptr;
    }
    QMenu* Menu() {
        return qobject_cast<QMenu*>(
            host.GetDialogBackend().GetWidget(stage.GetDialog()->GetContextualMenu()));
    }
    void RightClick(QPoint at) {
        QTest::mouseMove(window.get(), at);
        QTest::mouseClick(window.get(), Qt::RightButton, {}, at);
        QApplication::processEvents(); // the entries added after the popup
    }
    QAction* Action(QMenu* menu, const char* text) {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    void Choose(QMenu* menu, const char* text) {
        QAction* action = Action(menu, text);
        ASSERT_NE(nullptr, action) << text;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        OruApplication::Get().RunPending();
        QApplication::processEvents();
    }
    std::string Visible() const {
        OruListValOruString order;
        MainList()->GetColumnOrder(order);
        std::string out;
        for (const OruString& name : order)
            out += (out.empty() ? "" : " ") + name.Std();
        return out;
    }
    // The chooser's Qt window, or null.
    QWidget* Chooser() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "OruViewMoreCmdWindowDialog" && top->isVisible())
                return top;
        return nullptr;
    }
    void ExpectGolden(const QImage& actual, const char* name) {
        const QString path = QString(ORU_QT_GOLDEN_DIR "/") + name + ".png";
        if (qEnvironmentVariableIsSet("ORU_UPDATE_GOLDENS")) {
            ASSERT_TRUE(actual.save(path)) << path.toStdString();
        }
        QImage expected(path);
        ASSERT_FALSE(expected.isNull()) << "no golden " << path.toStdString();
        OruGoldenComparison comparison(expected.convertToFormat(QImage::Format_RGB32),
                                       actual.convertToFormat(QImage::Format_RGB32), {});
        if (!comparison.Matches())
            actual.save(QString(ORU_TEST_BINARY_DIR "/") + name + "-actual.png");
        EXPECT_TRUE(comparison.Matches()) << name << ": " << comparison.Describe().toStdString();
    }

    OruQtHost host{OruQtHost::DeterministicLoop};
    OruGalleryStage stage{640, 400, OruQtFont::GetShared()};
    std::unique_ptr<OruQtViewerWindow> window;
};

TEST_F(QtListMenus, HeaderMenuHidesAndShowsColumnsAndMatchesItsGolden) {
    RightClick(QPoint(40, 8)); // the header of Name
    QMenu* menu = Menu();
    ASSERT_NE(nullptr, menu);
    ASSERT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text() + (action->isEnabled() ? "" : "[-]");
    EXPECT_EQ("Tell the Column's Name|Hide This Column|Show All Columns[-]|More...",
              texts.join('|').toStdString());
    Choose(menu, "Hide This Column");
    EXPECT_EQ(nullptr, Menu());
    EXPECT_EQ("Type Size Weight Modified Status Owner Revision", Visible());

    RightClick(QPoint(40, 8)); // Type's header now
    menu = Menu();
    ASSERT_NE(nullptr, menu);
    QAction* sub = Action(menu, "Show Column");
    ASSERT_NE(nullptr, sub);
    ASSERT_NE(nullptr, sub->menu());
    ASSERT_NE(nullptr, Action(sub->menu(), "Name"));
    EXPECT_TRUE(Action(menu, "Show All Columns")->isEnabled());
    ExpectGolden(menu->grab().toImage(), "list-header-menu");
    // The submenu's entry, as the user reaches it: open the submenu, click its entry.
    menu->setActiveAction(sub);
    QApplication::processEvents();
    ASSERT_TRUE(sub->menu()->isVisible());
    Choose(sub->menu(), "Name");
    EXPECT_EQ("Name Type Size Weight Modified Status Owner Revision", Visible());
}

TEST_F(QtListMenus, CellMenuHoldsTheModelsEntriesAndMoreOpensTheChooser) {
    RightClick(QPoint(60, 60));
    QMenu* menu = Menu();
    ASSERT_NE(nullptr, menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    EXPECT_EQ("Tell the Cell's Text|Tell the Row's Name|More...", texts.join('|').toStdString());
    Choose(menu, "More...");
    QWidget* chooser = Chooser();
    ASSERT_NE(nullptr, chooser);
    EXPECT_EQ("Columns", chooser->windowTitle().toStdString());

    // A check box hides its column; the last checked one stays.
    auto* size = chooser->findChild<QCheckBox*>("Size");
    ASSERT_NE(nullptr, size);
    QTest::mouseClick(size, Qt::LeftButton, {}, size->rect().center());
    EXPECT_FALSE(size->isChecked());
    EXPECT_EQ("Name Type Weight Modified Status Owner Revision", Visible());

    // Rows: a click on Type, a Shift click on Weight, then Move Down.
    auto* type = chooser->findChild<QLabel*>("Type");
    auto* weight = chooser->findChild<QLabel*>("Weight");
    ASSERT_NE(nullptr, type);
    ASSERT_NE(nullptr, weight);
    QTest::mouseClick(type, Qt::LeftButton, {}, type->rect().center());
    QTest::mouseClick(weight, Qt::LeftButton, Qt::ShiftModifier, weight->rect().center());
    auto* down = chooser->findChild<QPushButton*>("MoveDown");
    ASSERT_NE(nullptr, down);
    EXPECT_EQ("Move Down", down->toolTip().toStdString());
    QTest::mouseClick(down, Qt::LeftButton, {}, down->rect().center());
    OruApplication::Get().RunPending();
    QApplication::processEvents();
    EXPECT_EQ("Name Modified Type Weight Status Owner Revision", Visible());
    chooser = Chooser();
    ASSERT_NE(nullptr, chooser);
    chooser->resize(480, 320);
    QApplication::processEvents();
    ExpectGolden(chooser->grab().toImage(), "list-chooser");

    // Escape hides it; opened again it shows no selected row.
    QTest::keyClick(chooser, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(nullptr, Chooser());
    RightClick(QPoint(60, 60));
    ASSERT_NE(nullptr, Menu());
    Choose(Menu(), "More...");
    chooser = Chooser();
    ASSERT_NE(nullptr, chooser);
    for (QLabel* label : chooser->findChildren<QLabel*>())
        EXPECT_EQ(QFrame::NoFrame, label->frameShape()) << label->objectName().toStdString();
}

} // namespace
