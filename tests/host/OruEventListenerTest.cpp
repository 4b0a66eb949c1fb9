// Wheel and key events reach the viewer's event listeners in position order, and a listener that
// consumes one stops it.
#include "OruGraphicWindow.h"
#include "OruHostCodes.h"
#include "OruKeybdEvent.h"
#include "OruTestScene.h"
#include "OruVisuEventListenerAdapter.h"
#include "OruWheelEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Appends what it receives to a log shared by the listeners of a test, so the log shows both who
// was called and in which order.
class LoggingListener : public OruVisuEventListenerAdapter {
public:
    LoggingListener(std::string name, std::string& log, unsigned result = 1)
        : _name(std::move(name)), _log(log), _result(result) {}
    // Takes notifications of any kind, so the wheel event is recognised by a cast; anything else
    // is logged as "?". The delta is cut to an integer: -2 gives "Y(-2) ".
    unsigned int DeviceAction(OruNotification* event) override {
        auto* wheel = dynamic_cast<OruWheelEvent*>(event);
        _log += _name + (wheel ? "(" + std::to_string(int(wheel->GetDelta())) + ") " : "? ");
        // Runs in the middle of the dispatch, before the result is returned, so a test can change
        // the listener list while it is being walked.
        if (then)
            then();
        return _result;
    }
    unsigned int KeyboardAction(OruKeybdEvent* event) override {
        _log += _name + "[" + std::to_string(event->GetCharCode()) + " " +
                std::to_string(event->GetKeyCodeType()) + " " +
                std::to_string(event->GetModifier()) + (event->IsPress() ? "" : " up") + "] ";
        return _result;
    }
    std::function<void()> then;

private:
    std::string _name;
    std::string& _log;
    unsigned _result;
};

class EventListenerTest : public ::testing::Test {
protected:
    // The default result 1 lets the event go on to the next listener; 0 consumes it.
    OruVar<LoggingListener> Add(const char* name, int position, unsigned result = 1) {
        auto l = OruAdopt(new LoggingListener(name, log, result));
        EXPECT_EQ(S_OK,
                  scene.viewer->AddEventListener(OruIVisuEventListener_var(l.Get()), position));
        return l;
    }

    OruTestScene scene;
    std::string log;
};

TEST_F(EventListenerTest, WheelReachesListenersInPositionOrder) {
    auto x = Add("X", 5);
    auto y = Add("Y", 2);
    auto z = Add("Z", 2);
    scene.viewer->InjectWheel(10, 10, 1, 0);
    // Y and Z share position 2 and keep the order in which they were added; X was added first but
    // stands at 5.
    EXPECT_EQ("Y(1) Z(1) X(1) ", log);
}

TEST_F(EventListenerTest, ConsumedEventGoesNoFurther) {
    auto x = Add("X", 5);
    auto y = Add("Y", 2, 0);
    scene.viewer->InjectWheel(10, 10, -2, 0);
    EXPECT_EQ("Y(-2) ", log);
}

TEST_F(EventListenerTest, KeysCarryCharacterTypeAndKeyboardModifier) {
    auto a = Add("A", 1);
    scene.viewer->InjectKeyPress(OruKey::Enter, 0, 0);
    scene.viewer->InjectKeyPress(OruKey::Tab, 0, OruModifier::Range);
    scene.viewer->InjectKeyPress('b', 0, OruModifier::Toggle);
    scene.viewer->InjectKeyRelease('b', 0, 0);
    scene.viewer->InjectKeyPress(OruKey::Down, 0, 0);
    // Each group is character, key type, modifier. Enter and Tab have both a character and type 1,
    // the letter b is 98 with type 0, and Down has type 1 but no character. Range reads as 2 and
    // Toggle as 4.
    EXPECT_EQ("A[13 1 0] A[9 1 2] A[98 0 4] A[98 0 0 up] A[0 1 0] ", log);
}

TEST_F(EventListenerTest, ListenerRemovedDuringDispatchIsNotCalled) {
    auto first = Add("First", 1);
    auto second = Add("Second", 2);
    // The first listener takes the second off the list after the dispatch has begun, so the
    // dispatch must not go on from a list it copied beforehand without checking it.
    first->then = [&] {
        scene.viewer->RemoveEventListener(OruIVisuEventListener_var(second.Get()));
    };
    scene.viewer->InjectWheel(10, 10, 1, 0);
    EXPECT_EQ("First(1) ", log);
    EXPECT_EQ(1, scene.viewer->GetEventListenerCount());
}

TEST_F(EventListenerTest, AddingTwiceOrRemovingUnknownListenersFails) {
    auto a = Add("A", 1);
    OruIVisuEventListener_var handle(a.Get());
    // A listener has one place in the list. A second add is refused rather than moving it, so the
    // single removal below leaves nothing behind.
    EXPECT_EQ(E_INVALIDARG, scene.viewer->AddEventListener(handle, 3));
    EXPECT_EQ(E_INVALIDARG, scene.viewer->AddEventListener(nullptr, 3));
    EXPECT_EQ(S_OK, scene.viewer->RemoveEventListener(handle));
    EXPECT_EQ(E_FAIL, scene.viewer->RemoveEventListener(handle));
    scene.viewer->InjectWheel(10, 10, 1, 0);
    EXPECT_EQ("", log);
}

TEST_F(EventListenerTest, ViewerHoldsItsListeners) {
    OruIVisuEventListener* raw = new LoggingListener("L", log);
    scene.viewer->AddEventListener(OruIVisuEventListener_var(raw), 1);
    // Gives up the reference that came with new. If the viewer had not taken its own, the wheel
    // event would reach a destroyed object.
    raw->Release(); // only the viewer holds it now
    scene.viewer->InjectWheel(1, 1, 1, 0);
    EXPECT_EQ("L(1) ", log);
}

TEST_F(EventListenerTest, DeviceActionOfTheSupportSeesEveryRawEvent) {
    std::string kinds;
    auto subscriber = OruAdopt(new OruEventSubscriber);
    // Subscribes to the window's support, not to the viewer's listener list. Mouse, wheel and
    // keyboard events all arrive through this one callback.
    subscriber->AddCallback(scene.viewer->GetSupport(), OruGraphicWindow::DEVICE_ACTION,
                            [&](const OruCallbackInfo& info) {
                                kinds += info.notification->IsA();
                                kinds += " ";
                            });
    scene.viewer->InjectMousePress(1, 1, OruMouseButton::Left, 0);
    scene.viewer->InjectWheel(1, 1, 1, 0);
    scene.viewer->InjectKeyPress('a', 0, 0);
    EXPECT_EQ("OruMouseEvent OruWheelEvent OruKeybdEvent ", kinds);
}

} // namespace
