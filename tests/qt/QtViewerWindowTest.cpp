// Real Qt input sent to the viewer window reaches the viewer: clicks, double clicks, drags, moves
// and leaves become the manipulator notifications of the representation under the pointer; keys
// and the wheel reach the viewer's listeners with the host's codes and modifiers; a resize
// becomes the viewer's graphic size; pointer shapes become cursors.
#include "OruHostCodes.h"
#include "OruKeybdEvent.h"
#include "OruQtFont.h"
#include "OruQtInput.h"
#include "OruQtViewerWindow.h"
#include "OruTestBox.h"
#include "OruTestScene.h"
#include "OruVisuEventListenerAdapter.h"
#include "OruWheelEvent.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Turns each event into one line of text, so a single vector comparison checks the content, the
// number and the order of the events.
class KeyLog : public OruVisuEventListenerAdapter {
public:
    // The fields are key code, character code, code type and modifier: Shift+Tab pressed gives
    // "press 13631488 9 1 2".
    unsigned int KeyboardAction(OruKeybdEvent* e) override {
        lines.push_back(std::string(e->IsPress() ? "press " : "release ") +
                        std::to_string(e->GetKeyCode()) + " " + std::to_string(e->GetCharCode()) +
                        " " + std::to_string(e->GetKeyCodeType()) + " " +
                        std::to_string(e->GetModifier()));
        return 1;
    }
    // The fields are vertical delta, x, y, modifier and sideways delta. Other device events, such
    // as the pointer move sent before the keys, fail the cast and leave no line. std::to_string
    // writes floating values with six decimals, hence "2.000000".
    unsigned int DeviceAction(OruNotification* event) override {
        if (auto* wheel = dynamic_cast<OruWheelEvent*>(event))
            lines.push_back("wheel " + std::to_string(wheel->GetDelta()) + " " +
                            std::to_string(wheel->GetX()) + " " + std::to_string(wheel->GetY()) +
                            " " + std::to_string(wheel->GetModifier()) + " " +
                            std::to_string(wheel->GetDeltaX()));
        return 1;
    }
    std::vector<std::string> lines;
};

// The member order matters: the boxes and the window are built on the scene, so it is declared
// first and destroyed last, after the window has gone.
class QtViewerWindowTest : public ::testing::Test {
protected:
    QtViewerWindowTest() {
        // Shown and given time to be exposed before input is sent. The result of the wait is
        // dropped, so a platform that reports no exposure does not stop the test here.
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    OruTestScene scene;
    OruVar<OruCommand> views = OruAdopt(new OruCommand(nullptr, "Views"));
    // Pixels x 10..50, y 40..80 and x 100..150, y 40..80.
    OruTestBox left{views, "Left", scene.viewpoint, 10, 20, 50, 60};
    // Box coordinates count upward while Qt's pixels count downward, so 20..60 here is 40..80 in
    // the positions the gestures use.
    OruTestBox right{views, "Right", scene.viewpoint, 100, 20, 150, 60};
    OruQtViewerWindow window{scene.viewer};
};

TEST_F(QtViewerWindowTest, IsThePeerWithTheViewersSizeAndFont) {
    EXPECT_EQ(&window, scene.viewer->GetPeer());
    EXPECT_EQ(QSize(OruTestScene::Width, OruTestScene::Height), window.size());
    // The cast brings both sides to the same pointer type, so the comparison is about the object
    // being shared.
    EXPECT_EQ(static_cast<OruCharacterFont*>(OruQtFont::GetShared()), scene.viewer->GetFont());
    EXPECT_EQ(&window, OruQtViewerWindow::FindForViewer(scene.viewer));
    // No events are processed between the resize and the reading, so the new size must reach the
    // viewer at once.
    window.resize(300, 150);
    int w = 0, h = 0;
    scene.viewer->GetGraphicSize(w, h);
    EXPECT_EQ(300, w);
    EXPECT_EQ(150, h);
}

// The expected strings are the complete joined logs of the two boxes, so an extra notification
// fails a case just as a missing one does.
struct GestureCase {
    const char* name;
    std::function<void(QWidget*)> gesture;
    const char* left;
    const char* right;
};

// GoogleTest finds this by argument lookup and shows the case's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class QtViewerWindowGestureTest : public QtViewerWindowTest,
                                  public ::testing::WithParamInterface<GestureCase> {};

// Each case gets a new fixture, so both logs start empty and hold only what this gesture caused.
TEST_P(QtViewerWindowGestureTest, BecomesManipulatorNotifications) {
    GetParam().gesture(&window);
    EXPECT_EQ(GetParam().left, left.GetLog().Joined());
    EXPECT_EQ(GetParam().right, right.GetLog().Joined());
}

const GestureCase kGestures[] = {
    {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 50)); },
     "OruActivate", ""},
    {"double_click",
     [](QWidget* w) {
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 50));
         // A real double click: press, release, double click, release.
         QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(20, 50));
         // The double click is sent without its closing release, so that follows by hand. The
         // first click gives OruActivate and the second OruEdit, with no second OruActivate.
         QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(20, 50));
     },
     "OruActivate, OruEdit", ""},
    {"right_click", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(120, 50)); },
     "", "OruContext, OruEndContext"},
    {"drag",
     [](QWidget* w) {
         // Offsets are measured from the press at 20,50, not from the previous move, and y is
         // turned upward: 30,60 gives 10 -10 and the release at 35,60 gives 15 -10.
         QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 50));
         QTest::mouseMove(w, QPoint(30, 50));
         QTest::mouseMove(w, QPoint(30, 60));
         QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(35, 60));
     },
     "OruBeginManipulate, OruManipulate 10 0, OruManipulate 10 -10, OruEndManipulate 15 -10", ""},
    {"move_across_and_leave",
     [](QWidget* w) {
         QTest::mouseMove(w, QPoint(20, 50));
         // Going straight from one box to the other must end the preactivation of the left one
         // before the pointer leaves the window.
         QTest::mouseMove(w, QPoint(120, 50));
         // The leave event is sent directly, and it is what ends the preactivation of the right
         // box.
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(w, &leave);
     },
     "OruMove, OruEndPreactivate", "OruMove, OruEndPreactivate"},
};

INSTANTIATE_TEST_SUITE_P(Gestures, QtViewerWindowGestureTest, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<GestureCase>& info) {
                             // The name becomes part of the test's name, so a new case needs a
                             // unique one made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(QtViewerWindowTest, KeysAndWheelReachTheListenersWithHostCodes) {
    auto log = OruAdopt(new KeyLog);
    ASSERT_EQ(S_OK, scene.viewer->AddEventListener(OruIVisuEventListener_var(log), 1));
    // At y 30 the pointer is above both boxes, which start at 40, so no representation is under it
    // while the keys arrive.
    QTest::mouseMove(&window, QPoint(30, 30));
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Return);
    // Letters have code type 0 with equal key and character codes, 97 for a. The special keys have
    // type 1 and codes of their own.
    QTest::keyClick(&window, 'a');
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ShiftModifier);
    QTest::keyPress(&window, Qt::Key_Shift); // a modifier alone is no key of the host
    // Qt counts 120 units to a wheel notch, so 240 becomes a delta of 2. Control arrives as 4, and
    // the position keeps Qt's downward y of 30.
    QWheelEvent wheel(QPointF(40, 30), window.mapToGlobal(QPointF(40, 30)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
    // A tilted wheel: sideways notches only.
    QWheelEvent tilt(QPointF(40, 30), window.mapToGlobal(QPointF(40, 30)), QPoint(),
                     QPoint(-120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &tilt);
    // The lone Shift press must leave no line between Shift+Page Down and the wheel, and comparing
    // the whole list proves it.
    const std::vector<std::string> expected = {
        "press 10485760 0 1 0",
        "release 10485760 0 1 0", // Down
        "press 13631488 9 1 2",
        "release 13631488 9 1 2", // Shift+Tab: keyboard Shift is 2
        "press 14680064 13 1 0",
        "release 14680064 13 1 0", // Enter
        "press 97 97 0 0",
        "release 97 97 0 0",
        "press 99 99 0 4",
        "release 99 99 0 4", // Control+C keeps its letter
        "press 8978432 0 1 4",
        "release 8978432 0 1 4", // Control+End
        "press 9109504 0 1 2",
        "release 9109504 0 1 2", // Shift+Page Down
        "wheel 2.000000 40 30 4 0.000000",
        "wheel 0.000000 40 30 0 -1.000000",
    };
    EXPECT_EQ(expected, log->lines);
    scene.viewer->RemoveEventListener(OruIVisuEventListener_var(log));
}

TEST_F(QtViewerWindowTest, PointerShapesMapToCursorsAndRedrawsRepaint) {
    const std::pair<int, Qt::CursorShape> shapes[] = {
        {OruPointerShape::Cell, Qt::ArrowCursor},
        {OruPointerShape::Header, Qt::PointingHandCursor},
        {OruPointerShape::ResizeHorizontal, Qt::SplitHCursor},
        {OruPointerShape::Zoom, Qt::BitmapCursor},
        {OruPointerShape::Pan, Qt::OpenHandCursor},
    };
    // Both the shape kept by the window and the Qt cursor are checked. Zoom has a cursor made from
    // an image, so only its kind, BitmapCursor, can be compared.
    for (auto [shape, cursor] : shapes) {
        scene.viewer->SetCursor(shape);
        EXPECT_EQ(shape, window.GetPointerShape());
        EXPECT_EQ(cursor, window.cursor().shape()) << shape;
    }
    int before = left.GetDrawCount();
    scene.viewer->Draw(); // the request repaints the window
    QApplication::processEvents();
    window.repaint();
    // Asks for more draws, not an exact number, since the processed events and the forced repaint
    // may each paint.
    EXPECT_GT(left.GetDrawCount(), before);
}

TEST_F(QtViewerWindowTest, LetsGoOfADestroyedViewer) {
    auto viewer = OruAdopt(new OruVizViewer(nullptr, "Short", 50, 50));
    // A second window on a viewer of its own, so the fixture's scene and window are not touched.
    auto other = std::make_unique<OruQtViewerWindow>(viewer);
    // Drops the test's reference. A null GetViewer then shows that the window neither kept the
    // viewer alive nor held on to its address.
    viewer = nullptr;
    EXPECT_EQ(nullptr, other->GetViewer());
    QTest::mouseClick(other.get(), Qt::LeftButton, {}, QPoint(10, 10)); // nothing to reach
    other->repaint();
}

} // namespace
