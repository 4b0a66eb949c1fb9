// The host's UI watcher: channels of pending transactions, registration ids that end with their
// object, and JSON resources read without throwing.
#include "OruSYPWatcher.h"
#include "OruTestFiles.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <string>

using nlohmann::json;

namespace {
// The watcher is used through static calls, so its channels, ids and logging counter outlive a
// test; resetting on both sides keeps tests independent of their order.
class SYPWatcherTest : public ::testing::Test {
protected:
    void SetUp() override { OruSYPWatcher::Reset(); }
    void TearDown() override { OruSYPWatcher::Reset(); }
};

TEST_F(SYPWatcherTest, ChannelsKeepTheirOwnTransactionsUntilFlushed) {
    OruSYPWatcher::AddTransaction("A", {{"n", 1}});
    OruSYPWatcher::AddTransaction("A", {{"n", 2}});
    OruSYPWatcher::AddTransaction("B", {{"n", 3}});
    OruSYPWatcher::AddTransaction("", {{"n", 4}}); // no channel: dropped
    EXPECT_EQ(OruSYPWatcher::GetChannels(), (std::vector<std::string>{"A", "B"}));
    // Flush hands back the transactions in the order they were added and empties that channel
    // alone, which is why B still holds its entry.
    EXPECT_EQ(OruSYPWatcher::Flush("A"), json::parse(R"([{"n":1},{"n":2}])"));
    EXPECT_TRUE(OruSYPWatcher::IsEmpty("A"));
    EXPECT_FALSE(OruSYPWatcher::IsEmpty("B"));
    OruSYPWatcher::Clear("B");
    EXPECT_TRUE(OruSYPWatcher::IsEmpty("B"));
    EXPECT_EQ(OruSYPWatcher::Flush("never used"), json::array());
}

TEST_F(SYPWatcherTest, AnIdLastsAsLongAsItsObject) {
    auto first = OruAdopt(new OruTestObject("first"));
    auto second = OruAdopt(new OruTestObject("second"));
    std::string id = OruSYPWatcher::RegisterObject(first.Get());
    EXPECT_FALSE(id.empty());
    // Registering twice returns the existing id, so a caller may register without asking first;
    // null gets the empty id.
    EXPECT_EQ(OruSYPWatcher::RegisterObject(first.Get()), id);
    EXPECT_NE(OruSYPWatcher::RegisterObject(second.Get()), id);
    EXPECT_EQ(OruSYPWatcher::RegisterObject(nullptr), "");

    // Dropping the reference destroys the object. The allocator may then give third the same
    // address, so a registration left behind would make the new object answer to the old id.
    first = nullptr; // dies: its registration goes with it
    auto third = OruAdopt(new OruTestObject("third"));
    EXPECT_FALSE(OruSYPWatcher::IsRegistered(third.Get()));
    EXPECT_NE(OruSYPWatcher::RegisterObject(third.Get()), id);
}

TEST_F(SYPWatcherTest, RemovalIsLoggedOnceAndForgetsTheObject) {
    auto object = OruAdopt(new OruTestObject("object"));
    OruSYPWatcher::LogObjectRemoval("A", object.Get()); // not registered: nothing
    EXPECT_TRUE(OruSYPWatcher::IsEmpty("A"));
    // Passing the object along registers it, which is how it gets the id read below.
    OruSYPWatcher::AddTransaction("A", {{"action", "add"}}, object.Get());
    std::string id = OruSYPWatcher::GetObjectId(object.Get());
    ASSERT_FALSE(id.empty());
    OruSYPWatcher::LogObjectRemoval("A", object.Get());
    // The first removal has already forgotten the object, so this one adds nothing: one add and
    // one remove make the two entries expected.
    OruSYPWatcher::LogObjectRemoval("A", object.Get());
    json pending = OruSYPWatcher::Flush("A");
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1], json({{"action", "remove"}, {"id", id}}));
    EXPECT_FALSE(OruSYPWatcher::IsRegistered(object.Get()));
}

TEST_F(SYPWatcherTest, LoggingCounterNeverGoesBelowZero) {
    // Enabling at 0 stays at 0. Had it gone to -1, the calls below would end at 0 rather than 0 +
    // 2 - 1 = 1.
    OruSYPWatcher::EnableLogging();
    EXPECT_EQ(OruSYPWatcher::GetLoggingDisabledCount(), 0);
    OruSYPWatcher::DisableLogging();
    OruSYPWatcher::DisableLogging();
    OruSYPWatcher::EnableLogging();
    EXPECT_EQ(OruSYPWatcher::GetLoggingDisabledCount(), 1);
}

TEST_F(SYPWatcherTest, JsonResourcesThatAreMissingOrBrokenGiveNull) {
    OruTestTempDir dir;
    const std::string path = dir / "resource.json";
    const std::pair<const char*, HRESULT> cases[] = {
        {R"({"a": [1, 2]})", S_OK}, {R"({"a": [1, )", E_FAIL}, {"", E_FAIL}};
    for (const auto& [text, expected] : cases) {
        OruTestWriteFile(path, std::string(text));
        // Starting from a value that is not null proves that a failed load overwrites it, rather
        // than leaving old content with the caller.
        json value = "before";
        EXPECT_EQ(OruSYPWatcher::LoadJSONResource(path.c_str(), value), expected) << text;
        if (expected == S_OK)
            EXPECT_EQ(value, json::parse(text));
        else
            EXPECT_TRUE(value.is_null()) << text;
    }
    json value;
    EXPECT_EQ(OruSYPWatcher::LoadJSONResource("/no/such/file.json", value), E_FAIL);
    EXPECT_EQ(OruSYPWatcher::LoadJSONResource("OruViewToGenericModel.json", value), S_OK);
    EXPECT_TRUE(value.contains("OruListView"));
}
} // namespace
