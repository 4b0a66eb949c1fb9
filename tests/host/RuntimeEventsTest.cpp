// Callbacks, the command tree, posted work, time-outs and delayed destruction.
#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruNotification.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests that depend on the time either advance the clock by steps or measure from Now(); none of
// them expects it to start at zero.
OruApplication& App() { return OruApplication::Get(); }

TEST(RuntimeCallbacks, DispatchIsSynchronousInRegistrationOrderAndSkipsRemovedCallbacks) {
    auto publisher = OruAdopt(new OruCallbackManager);
    auto subscriber = OruAdopt(new OruEventSubscriber);
    std::vector<std::string> seen;
    // Captured by reference, because the first callback is registered before the id it removes
    // exists. The id is filled in by the second AddCallback, well before the dispatch reads it.
    int second = 0;
    subscriber->AddCallback(
        publisher, "Evt",
        [&](const OruCallbackInfo& info) {
            seen.push_back("first:" + std::to_string(reinterpret_cast<intptr_t>(info.clientData)));
            subscriber->RemoveCallback(publisher, second); // removed during the dispatch
        },
        reinterpret_cast<void*>(7));
    second = subscriber->AddCallback(publisher, "Evt",
                                     [&](const OruCallbackInfo&) { seen.push_back("second"); });
    subscriber->AddCallback(publisher, "Evt",
                            [&](const OruCallbackInfo&) { seen.push_back("third"); });
    subscriber->AddCallback(publisher, "Other",
                            [&](const OruCallbackInfo&) { seen.push_back("other"); });
    publisher->DispatchCallbacks("Evt");
    // The calls have been made by the time DispatchCallbacks returns. "second" was still
    // registered when the dispatch began, so a dispatch working from a plain copy of the list
    // would have called it.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:7", "third"}));
    // Three callbacks were added for "Evt" and one was removed; the one for "Other" is not
    // counted.
    EXPECT_EQ(publisher->CountCallbacks("Evt"), 2);
}

TEST(RuntimeCallbacks, EitherSideMayDieFirst) {
    auto publisher = OruAdopt(new OruCallbackManager);
    int calls = 0;
    {
        // The subscriber dies at the closing brace, and its callback must go with it, or the
        // dispatch below would still count a call.
        auto subscriber = OruAdopt(new OruEventSubscriber);
        subscriber->AddCallback(publisher, "Evt", [&](const OruCallbackInfo&) { ++calls; });
    }
    publisher->DispatchCallbacks("Evt");
    EXPECT_EQ(calls, 0);
    auto subscriber = OruAdopt(new OruEventSubscriber);
    subscriber->AddCallback(publisher, "Evt", [&](const OruCallbackInfo&) { ++calls; });
    // This drops the test's handle on the publisher while the subscriber still has a callback
    // registered there.
    publisher = nullptr;
    subscriber->RemoveAllCallbacks(); // must not touch the dead publisher
    EXPECT_EQ(calls, 0);
}

class RuntimeCommands : public OruCommandTest {};

TEST_F(RuntimeCommands, NotificationsTravelUpTheFathersUntilOneHandlesThem) {
    auto* middle = new OruCommand(root, "Middle");
    auto* leaf = new OruCommand(middle, "Leaf");
    OruNotification* note = OruGetSharedNotification("OruTestNotification");
    std::vector<std::string> seen;
    // Bound to leaf as sender, while the callback on middle passes nullptr and so hears any
    // sender. One names the notification by object and the other by its class name; both must
    // match.
    root->AddAnalyseNotificationCB(
        leaf, note, [&](OruCommand*, OruCommand* sender, OruNotification*, void*) {
            seen.push_back("root from " + std::string(sender->GetName()));
            return 1;
        });
    int middleId = middle->AddAnalyseNotificationCB(
        nullptr, "OruTestNotification", [&](OruCommand*, OruCommand*, OruNotification*, void*) {
            seen.push_back("middle");
            return 0; // seen, not handled
        });
    // The notification climbs from leaf to middle, whose 0 lets it go on, and then to root, whose
    // 1 ends the journey. The sender stays leaf all the way up.
    leaf->SendNotification(leaf, note);
    EXPECT_EQ(seen, (std::vector<std::string>{"middle", "root from Leaf"}));

    // A callback bound to another sender does not fire.
    seen.clear();
    // With middle's own callback gone, only the root's could fire, and that one waits for leaf.
    middle->RemoveAnalyseNotificationCB(middleId);
    middle->SendNotification(middle, note);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(root->FindChild("Middle"), middle);
    // Child numbers start at 0, unlike the positions in the lists, which start at 1.
    EXPECT_EQ(middle->GetChildFromChildNumber(0), leaf);
}

TEST_F(RuntimeCommands, PostedNotificationsRunLaterAndNotForADeadReceiver) {
    auto* target = new OruCommand(root, "Target");
    int calls = 0;
    target->AddAnalyseNotificationCB(nullptr, "OruPosted",
                                     [&](OruCommand*, OruCommand*, OruNotification*, void*) {
                                         ++calls;
                                         return 1;
                                     });
    target->PostNotification(target, OruGetSharedNotification("OruPosted"));
    // Posting only queues the notification; nothing runs until RunPending.
    EXPECT_EQ(calls, 0);
    App().RunPending();
    EXPECT_EQ(calls, 1);

    target->RequestDelayedDestruction(); // posted first, so it runs first
    // The target may still be used here, because the destruction is carried out only when the loop
    // runs. After the next RunPending the pointer must not be touched.
    target->PostNotification(target, OruGetSharedNotification("OruPosted"));
    App().RunPending();
    EXPECT_EQ(calls, 1);
}

TEST_F(RuntimeCommands, TimeOutsFireOnceOnTheVirtualClockInDeadlineOrder) {
    auto* owner = new OruCommand(root, "Owner");
    std::vector<std::string> fired;
    // Added in the order 100, 50, 60, so that firing by deadline differs from firing by
    // registration.
    App().AddTimeOut(100, owner, nullptr, [&](OruCommand*, void*) { fired.push_back("100"); });
    App().AddTimeOut(50, owner, nullptr, [&](OruCommand*, void*) { fired.push_back("50"); });
    int removed =
        App().AddTimeOut(60, owner, nullptr, [&](OruCommand*, void*) { fired.push_back("60"); });
    App().RemoveTimeOut(removed);
    // The clock moves only by these steps: 49 is one short of the first deadline and the next 1
    // reaches it exactly. The 1000 after that passes both 60, which was removed, and 100.
    App().AdvanceClock(49);
    EXPECT_TRUE(fired.empty());
    App().AdvanceClock(1);
    EXPECT_EQ(fired, std::vector<std::string>{"50"});
    App().AdvanceClock(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"50", "100"}));
    // A further step finds nothing to do, since a time-out is used up when it fires.
    App().AdvanceClock(1000);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(RuntimeCommands, ATimeOutReArmedFromItsCallbackKeepsTheRhythm) {
    auto* owner = new OruCommand(root, "Ticker");
    std::vector<double> ticks;
    // The callback arms itself again, so it needs a name it can refer to. It is captured by
    // reference and has to outlive the time-outs that use it.
    std::function<void(OruCommand*, void*)> tick = [&](OruCommand* c, void*) {
        ticks.push_back(App().Now());
        // Three ticks are enough; without this bound the step of 1000 could hold ten.
        if (ticks.size() < 3)
            App().AddTimeOut(100, c, nullptr, tick);
    };
    double start = App().Now();
    App().AddTimeOut(100, owner, nullptr, tick);
    // One large step must run as a series of deadlines, with Now() showing each in turn: 100, 200,
    // 300. If the clock jumped to its end first, the first tick would read 1000 and the next would
    // be due only at 1100.
    App().AdvanceClock(1000);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks[0] - start, 100);
    EXPECT_DOUBLE_EQ(ticks[2] - start, 300);
}

TEST_F(RuntimeCommands, ATimeOutOfADestroyedCommandDoesNothing) {
    auto* owner = new OruCommand(root, "Doomed");
    int calls = 0;
    App().AddTimeOut(10, owner, nullptr, [&](OruCommand*, void*) { ++calls; });
    owner->RequestDelayedDestruction();
    // RunPending is not called here: moving the clock past the deadline must not fire the time-out
    // of a command whose destruction has been requested.
    App().AdvanceClock(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(RuntimeCommands, DelayedDestructionTakesTheSubtreeAndSparesHeldObjects) {
    auto* father = new OruCommand(root, "Father");
    auto* child = new OruCommand(father, "Child");
    // Weak references watch both objects without keeping them; only held keeps the child beyond
    // its father.
    OruBaseUnknown_WR weakFather(father), weakChild(child);
    OruVar<OruCommand> held(child);
    father->RequestDelayedDestruction();
    EXPECT_EQ(weakFather.Get(), father); // not before the loop runs
    App().RunPending();
    EXPECT_EQ(weakFather.Get(), nullptr);
    ASSERT_EQ(weakChild.Get(), child); // still held, but out of the tree
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(child->GetFather(), nullptr);
    // The father has left the root's children as well.
    EXPECT_EQ(root->GetChildCount(), 0);
    // Releasing the last handle is what finally ends the child, and the weak reference shows it.
    held = nullptr;
    EXPECT_EQ(weakChild.Get(), nullptr);
}

} // namespace
