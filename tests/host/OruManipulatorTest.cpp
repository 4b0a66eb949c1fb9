// Raw input becomes manipulator notifications of the representation under the pointer: clicks,
// double clicks, context clicks, drags with their displacements, moves and leaves.
#include "OruApplication.h"
#include "OruDeviceEvent.h"
#include "OruHostCodes.h"
#include "OruRender.h"
#include "OruTestBox.h"
#include "OruTestPrimitive.h"
#include "OruTestScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace {

// Steps: "P x y b" press, "R x y b" release, "D x y b" double click (b: L or R),
// "M x y" move, "L" leave the window, "W ms" wait (the virtual clock moves on); a drag from
// outside: "E x y" enters, "O x y" moves over, "X" leaves, "F x y" drops.
void Play(OruVizViewer* viewer, const std::string& steps) {
    // Words are read one by one, so a step's place decides its meaning: "L" in first place leaves
    // the window, while "L" after two coordinates is the left button.
    std::istringstream in(steps);
    std::string op;
    while (in >> op) {
        int x = 0, y = 0;
        std::string b;
        // These two steps have no operands. They must continue before x is read, or the next step
        // would be taken for a number and end the script early.
        if (op == "L" || op == "X") {
            op == "L" ? viewer->InjectMouseLeave() : viewer->InjectDragLeave(nullptr);
            continue;
        }
        in >> x;
        // Only one operand, the milliseconds. The clock moves by exactly that much, which lets a
        // case stop one millisecond short of the hold time.
        if (op == "W") {
            OruApplication::Get().AdvanceClock(x);
            continue;
        }
        in >> y;
        if (op == "M" || op == "E" || op == "O" || op == "F") {
            if (op == "M")
                viewer->InjectMouseMove(x, y, 0);
            else if (op == "E")
                viewer->InjectDragEnter(x, y, nullptr);
            else if (op == "O")
                viewer->InjectDragMove(x, y, nullptr);
            else
                viewer->InjectDrop(x, y, nullptr);
            continue;
        }
        in >> b;
        // Any button word other than "R" counts as left.
        int button = b == "R" ? OruMouseButton::Right : OruMouseButton::Left;
        if (op == "P")
            viewer->InjectMousePress(x, y, button, 0);
        else if (op == "R")
            viewer->InjectMouseRelease(x, y, button, 0);
        else if (op == "D")
            viewer->InjectMouseDoubleClick(x, y, button, 0);
    }
}

// One script with the full log expected of each box. An empty string means that the box must
// receive nothing at all.
struct GestureCase {
    const char* name;
    const char* steps;
    const char* left;  // the notifications of the box at pixels x 10..50, y 40..80
    const char* right; // those of the box at pixels x 100..150, y 40..80
};

// Found by googletest through the namespace of the type. Without it a failing case would be
// printed as raw bytes rather than by its name.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class ManipulatorGestureTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(ManipulatorGestureTest, EmitsTheNotificationsOfTheGesture) {
    const GestureCase& c = GetParam();
    // Each case gets its own scene, so no pressed button, hovered box or running hold carries over
    // from one case to the next.
    OruTestScene scene;
    auto views = OruAdopt(new OruCommand(nullptr, "Views"));
    // Given in model units with y up, in a window 100 pixels high: model y 20 to 60 is pixel y 80
    // to 40, the range noted in GestureCase.
    OruTestBox left(views, "Left", scene.viewpoint, 10, 20, 50, 60);
    OruTestBox right(views, "Right", scene.viewpoint, 100, 20, 150, 60);
    Play(scene.viewer, c.steps);
    EXPECT_EQ(c.left, left.GetLog().Joined()) << c.name;
    EXPECT_EQ(c.right, right.GetLog().Joined()) << c.name;
}

// Displacements count from the press point, not from the previous move: pressed at 20,50, the move
// to 30,60 gives 10 -10 and the release at 35,60 gives 15 -10. A jitter of 3 pixels is still a
// click. The hold fires at 400 ms, not at 399, and only for a first press that has not turned into
// a drag. A box that received a move, or is left by a press elsewhere, gets its OruEndPreactivate
// before the other box hears anything.
const GestureCase kGestures[] = {
    {"click", "P 20 50 L R 20 50 L", "OruActivate", ""},
    {"click with a jitter under the threshold", "P 20 50 L M 23 47 R 23 47 L", "OruActivate", ""},
    {"double click", "P 20 50 L R 20 50 L D 20 50 L R 20 50 L", "OruActivate, OruEdit", ""},
    {"right click", "P 20 50 R R 20 50 R", "OruContext, OruEndContext", ""},
    {"left press ends a pending context", "P 20 50 R P 120 50 L R 120 50 L",
     "OruContext, OruEndContext, OruEndPreactivate", "OruActivate"},
    // Model y is up: 10 pixels down is -10 model units.
    {"drag", "P 20 50 L M 30 50 M 30 60 R 35 60 L",
     "OruBeginManipulate, OruManipulate 10 0, OruManipulate 10 -10, OruEndManipulate 15 -10", ""},
    // A press held still is a click, then a drag from the press point: held buttons repeat.
    {"press held still", "P 20 50 L W 400 R 20 50 L",
     "OruActivate, OruBeginManipulate, OruEndManipulate", ""},
    {"press released just before the hold", "P 20 50 L W 399 R 20 50 L", "OruActivate", ""},
    {"press held, then moved", "P 20 50 L W 400 M 30 50 R 30 50 L",
     "OruActivate, OruBeginManipulate, OruManipulate 10 0, OruEndManipulate 10 0", ""},
    {"drag held still", "P 20 50 L M 30 50 W 400 R 30 50 L",
     "OruBeginManipulate, OruManipulate 10 0, OruEndManipulate 10 0", ""},
    {"double click held", "P 20 50 L R 20 50 L D 20 50 L W 400 R 20 50 L", "OruActivate, OruEdit",
     ""},
    {"drag over another representation stays with the pressed one", "P 20 50 L M 120 50 R 120 50 L",
     "OruBeginManipulate, OruManipulate 100 0, OruEndManipulate 100 0", ""},
    {"move", "M 20 50 M 25 55", "OruMove, OruMove", ""},
    {"move to another representation", "M 20 50 M 120 50", "OruMove, OruEndPreactivate", "OruMove"},
    {"move off every representation", "M 20 50 M 70 50 M 80 50", "OruMove, OruEndPreactivate", ""},
    {"leave the window", "M 20 50 L", "OruMove, OruEndPreactivate", ""},
    {"press on no representation", "P 70 50 L M 120 50 R 120 50 L", "", ""},
    {"release of another button", "P 20 50 L R 20 50 R R 20 50 L", "OruActivate", ""},
    {"drop from outside", "E 20 50 O 25 50 F 25 50",
     "OruBeginPreDrop, OruPreDrop, OruEndPreDrop, OruDrop", ""},
    {"drag from outside passing over", "E 20 50 O 120 50 X", "OruBeginPreDrop, OruEndPreDrop",
     "OruBeginPreDrop, OruPreDrop, OruEndPreDrop"},
};

INSTANTIATE_TEST_SUITE_P(Gestures, ManipulatorGestureTest, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<GestureCase>& info) {
                             // googletest accepts only letters, digits and underscores in a test
                             // name, so "right click" becomes "right_click". The names in the
                             // table must stay distinct after this replacement, as duplicates are
                             // rejected.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

class ManipulatorTest : public ::testing::Test {
protected:
    // The order of these members matters. The box is built from the scene's viewpoint and from
    // views, and is destroyed before them, so its destructor can still remove its representation
    // from the viewpoint.
    OruTestScene scene;
    OruVar<OruCommand> views = OruAdopt(new OruCommand(nullptr, "Views"));
    OruTestBox box{views, "Box", scene.viewpoint, 10, 20, 50, 60};
};

TEST_F(ManipulatorTest, DragBeginsAtThePressPointWithTheDisplacementInModelUnits) {
    // A frame of 2 model units per pixel along x, as with a support scale of 2.
    scene.viewpoint->SetFrame(0, OruTestScene::Height, 2, 1);
    std::vector<std::string> seen;
    // Records the pointer position and the displacement as a view would read them when the drag
    // begins. The local variables are captured by reference and outlive the injected events below.
    box.GetManipulator()->AddAnalyseNotificationCB(
        nullptr, OruManipulator::GetOruBeginManipulate(),
        [&](OruCommand*, OruCommand*, OruNotification*, void*) {
            int x, y;
            scene.viewer->GetMousePosition(x, y);
            float dx, dy;
            box.GetManipulator()->GetDisplacement(dx, dy);
            seen.push_back(std::to_string(x) + "," + std::to_string(y) + " " +
                           std::to_string(int(dx)));
            return 0;
        });
    scene.viewer->InjectMousePress(10, 50, OruMouseButton::Left, 0);
    // A move of 4 pixels is enough to start the drag, whereas the 3 pixels of the jitter case are
    // not.
    scene.viewer->InjectMouseMove(14, 50, 0);
    // The drag begins only at the move to 14, yet the callback sees the press position 10 and no
    // displacement. The move itself follows as a separate OruManipulate of 4 pixels * 2 units = 8.
    EXPECT_EQ(std::vector<std::string>{"10,50 0"}, seen);
    EXPECT_EQ("OruBeginManipulate, OruManipulate 8 0", box.GetLog().Joined());
    scene.viewer->InjectMouseMove(15, 50, 0);
    box.GetManipulator()->ResetDisplacement(); // the view takes the delta so far
    float dx, dy;
    // The pointer is 5 pixels from the press point, which would be 10 units, but the reset has
    // made the current position the new starting point.
    box.GetManipulator()->GetDisplacement(dx, dy);
    EXPECT_EQ(0, dx);
}

TEST_F(ManipulatorTest, CurrentDeviceEventIsReadableDuringDispatch) {
    // Neither value can come from the events below, so the checks also fail if the callback never
    // runs.
    int modifier = -1, x = -1;
    box.GetManipulator()->AddAnalyseNotificationCB(
        nullptr, OruManipulator::GetOruActivate(),
        [&](OruCommand*, OruCommand*, OruNotification*, void*) {
            modifier = scene.viewer->GetDeviceEvent()->GetModifier();
            x = scene.viewer->GetDeviceEvent()->GetX();
            return 0;
        });
    // The press is at 20 and the release at 21. Reading 21 shows that the activation is sent
    // during the release and that the viewer then offers the release event, not the press.
    scene.viewer->InjectMousePress(20, 50, OruMouseButton::Left, OruModifier::Toggle);
    scene.viewer->InjectMouseRelease(21, 50, OruMouseButton::Left, OruModifier::Toggle);
    EXPECT_EQ(OruModifier::Toggle, modifier);
    EXPECT_EQ(21, x);
}

TEST_F(ManipulatorTest, UnhandledNotificationsGoUpToTheFathers) {
    int atViews = 0;
    // Set on the father of both manipulators. It counts a move only if the manipulator under the
    // pointer leaves it unhandled.
    views->AddAnalyseNotificationCB(nullptr, OruManipulator::GetOruMove(),
                                    [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                        ++atViews;
                                        return 1;
                                    });
    // A manipulator with no callback of its own over pixels x 100..150.
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([](OruRender& r) {
        // Four corners as x, y pairs in model units; the 4 passed to FillPolygon counts points,
        // not floats.
        const float quad[] = {100, 20, 150, 20, 150, 60, 100, 60};
        r.FillPolygon(quad, 4);
    }));
    scene.viewpoint->AddRep(rep);
    new Oru2DManipulator(views, "Plain", rep, 0, 0); // the tree holds it
    // Pixel y 50 is model y 50, inside the quad. The manipulator there has no callback, so the
    // move goes up to views and is counted.
    scene.viewer->InjectMouseMove(120, 50, 0);
    EXPECT_EQ(1, atViews);
    scene.viewer->InjectMouseMove(20, 50, 0);
    EXPECT_EQ(1, atViews) << "the box's own callback handles its move";
}

TEST_F(ManipulatorTest, LeavingTheWindowMakesThePointerPositionInvalid) {
    scene.viewer->InjectMouseMove(20, 50, 0);
    int x, y;
    EXPECT_EQ(S_OK, scene.viewer->GetMousePosition(x, y));
    scene.viewer->InjectMouseLeave();
    // After a leave the last position is not kept: the call fails and sets x to -1, so a caller
    // must check the result before using the coordinates.
    EXPECT_EQ(E_FAIL, scene.viewer->GetMousePosition(x, y));
    EXPECT_EQ(-1, x);
}

TEST_F(ManipulatorTest, RemovedRepresentationGetsNothingMore) {
    scene.viewer->InjectMouseMove(20, 50, 0);
    scene.viewer->InjectMousePress(20, 50, OruMouseButton::Left, 0);
    // Taken out between press and release. The box still holds its representation, so it can be
    // added again at the end.
    scene.viewpoint->RemoveRep(box.GetRep());
    scene.viewer->InjectMouseRelease(20, 50, OruMouseButton::Left, 0);
    EXPECT_EQ("OruMove, OruActivate", box.GetLog().Joined())
        << "the press began on it, the release still ends the click";
    // The representation is no longer found under the pointer. It had received an OruMove, so it
    // still gets the OruEndPreactivate that closes it, and no further move.
    scene.viewer->InjectMouseMove(25, 50, 0);
    EXPECT_EQ("OruMove, OruActivate, OruEndPreactivate", box.GetLog().Joined());
    scene.viewpoint->AddRep(box.GetRep()); // the box's destructor removes it again
}

} // namespace
