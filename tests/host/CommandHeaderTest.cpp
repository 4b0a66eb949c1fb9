// The frame's command headers and the command that starts, repeats and stops them.
#include "OruApplication.h"
#include "OruCommandHeader.h"
#include "OruEnvironment.h"
#include "OruIAfrCommandStarter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Collects in "heard" the events of the headers a test listens to, in the order they arrive, so a
// test can compare the whole sequence at once.
class CommandHeaders : public ::testing::Test {
protected:
    // Declared headers outlast the test body, so they are dropped here and a later test starts
    // without them.
    void TearDown() override { OruCommandHeader::ForgetAll(); }

    // Starts the command through the frame's command object, as a tool does.
    OruVar<OruCallbackManager> Start(const char* argument, HRESULT* result = nullptr) {
        OruBaseUnknown_var made =
            OruAdopt(OruComponentFactory::CreateInstance("OruAfrStartCommandHeaderCmd"));
        // Asks the created object for its starter interface. The check is an EXPECT because
        // gtest's ASSERT cannot be used in a function that returns a value; the next line
        // therefore handles a missing starter itself.
        OruIAfrCommandStarter_var starter(made.Get());
        EXPECT_TRUE(starter);
        HRESULT hr = starter ? starter->Start(argument) : E_FAIL;
        if (result)
            *result = hr;
        // Returns the same object seen as a callback manager, so that a test can subscribe to the
        // end of the command it started.
        return OruVar<OruCallbackManager>(dynamic_cast<OruCallbackManager*>(made.Get()));
    }

    // The header's events as a subscriber hears them.
    void Listen(OruCommandHeader* header) {
        for (const char* event : {OruCommandHeader::StartedEvt, OruCommandHeader::CancelEvt,
                                  OruCommandHeader::DeleteEvt, OruCommandHeader::BecomeAvailableEvt,
                                  OruCommandHeader::BecomeUnavailableEvt})
            listener->AddCallback(header, event, [this](const OruCallbackInfo& info) {
                heard.push_back(info.event);
            });
    }

    OruVar<OruEventSubscriber> listener = OruAdopt(new OruEventSubscriber);
    std::vector<std::string> heard;
};
} // namespace

TEST_F(CommandHeaders, ARunningCommandIsStoppedAndTellsItsEnd) {
    std::vector<std::string> actions;
    OruCommandHeader* header =
        OruCommandHeader::Declare("Measure", "normal/I_North.png", OruUnicodeString("Measure"),
                                  {[&actions](bool repeat) {
                                       // The "repeat:" prefix of the argument arrives here as
                                       // true. Returning true leaves the command running until it
                                       // is stopped; the next test returns false for a command
                                       // that is done at once.
                                       actions.push_back(repeat ? "repeat" : "start");
                                       return true;
                                   },
                                   [&actions] { actions.push_back("stop"); }});
    Listen(header);
    // The command object is kept because the end is announced on it, even though another command
    // object does the stopping.
    OruVar<OruCallbackManager> command = Start("repeat:Measure");
    ASSERT_TRUE(command);
    int ends = 0;
    listener->AddCallback(command.Get(), OruIAfrCommandStarter::CommandCancelled,
                          [&ends](const OruCallbackInfo&) { ++ends; });
    EXPECT_TRUE(header->IsRunning());
    HRESULT hr = S_OK;
    Start("stop:Measure", &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_FALSE(header->IsRunning());
    EXPECT_EQ(ends, 1);
    Start("stop:Measure", &hr);
    // Stopping an idle command is no error, but S_FALSE tells it apart from a real stop, and
    // neither the stop action nor an event follows.
    EXPECT_EQ(hr, S_FALSE); // nothing runs
    EXPECT_EQ(actions, (std::vector<std::string>{"repeat", "stop"}));
    EXPECT_EQ(heard, (std::vector<std::string>{OruCommandHeader::StartedEvt,
                                               OruCommandHeader::CancelEvt}));
}

TEST_F(CommandHeaders, UnavailableOrUnknownHeadersStartNothing) {
    int starts = 0;
    OruCommandHeader* header =
        OruCommandHeader::Declare("Cut", "normal/I_North.png", OruUnicodeString(),
                                  {[&starts](bool) {
                                       ++starts;
                                       return false;
                                   },
                                   nullptr});
    Listen(header);
    header->SetAvailable(false);
    // The repeated call must stay silent; the expected list at the end holds a single
    // BecomeUnavailableEvt.
    header->SetAvailable(false); // no change, no event
    HRESULT hr = S_OK;
    Start("Cut", &hr);
    EXPECT_EQ(hr, E_FAIL);
    // "Paste" was never declared, and it fails with the same code as a header that is unavailable.
    Start("Paste", &hr);
    EXPECT_EQ(hr, E_FAIL);
    header->SetAvailable(true);
    Start("Cut", &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(starts, 1);
    // A command done at once ends from the loop.
    EXPECT_TRUE(header->IsRunning());
    // The end is left to the application's loop, so the header still counts as running after Start
    // returns and until pending work is run.
    OruApplication::Get().RunPending();
    EXPECT_FALSE(header->IsRunning());
    // The two refused starts leave no trace here, and a command that finishes by itself ends with
    // DeleteEvt where a stopped one ends with CancelEvt.
    EXPECT_EQ(heard, (std::vector<std::string>{OruCommandHeader::BecomeUnavailableEvt,
                                               OruCommandHeader::BecomeAvailableEvt,
                                               OruCommandHeader::StartedEvt,
                                               OruCommandHeader::DeleteEvt}));
}
