// Strings, lists, the marshal, the record service, paths and the environment services.
#include "OruEnvironment.h"
#include "OruMarshal.h"
#include "OruPathElement.h"
#include "OruRecord.h"
#include "OruTestObjects.h"
#include "OruTestSavingCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(RuntimeStrings, Utf8RoundTripsAndInvalidBytesBecomeReplacementCharacters) {
    OruUnicodeString text("Grüße €𝄞");
    // Lengths count characters, not bytes or UTF-16 units: the text has 8 characters, yet takes 15
    // bytes in UTF-8 and would take 9 units in UTF-16, where the last character needs two.
    EXPECT_EQ(text.GetLengthInChar(), 8);
    EXPECT_EQ(text.ToUTF8(), "Grüße €𝄞");
    struct Case {
        const char* bytes;
        int length;
    };
    // A lone continuation byte, a truncated sequence, an overlong '/', a surrogate.
    for (auto c :
         {Case{"\x80", 1}, Case{"\xE2\x82", 2}, Case{"\xC0\xAF", 2}, Case{"\xED\xA0\x80", 3}}) {
        // How many replacement characters a bad sequence yields is left open; at least one must
        // come, and it must stand first.
        OruUnicodeString bad = OruUnicodeString::BuildFromUTF8(c.bytes, c.length);
        ASSERT_GE(bad.GetLengthInChar(), 1) << c.bytes;
        EXPECT_EQ(bad[0], U'\xFFFD');
    }
    OruUnicodeString path("a/b/a/b");
    EXPECT_EQ(path.ReplaceAll("a", "xy"), 2);
    EXPECT_EQ(path.ToUTF8(), "xy/b/xy/b");
    // The start counts from 0, and a length that runs past the end is cut to what is there.
    EXPECT_EQ(OruUnicodeString("abc").SubString(1, 10).ToUTF8(), "bc");
    // Case is ignored beyond ASCII too: À equals à.
    EXPECT_EQ(OruUnicodeString("ÀbC").CompareNoCase("àBc"), 0);
}

TEST(RuntimeStrings, DecimalsAppendZeroPaddedAfterWhatIsThere) {
    struct Case {
        unsigned value;
        int minDigits;
        const char* expected;
    };
    // The minimum pads but never cuts, so 4294967295 keeps its ten digits with a minimum of 1.
    // Zero still prints one digit, a negative minimum acts as none, and a minimum of 40 is held to
    // 16 digits.
    for (const Case& c :
         {Case{0, 1, "x0"}, Case{0, 0, "x0"}, Case{7, 3, "x007"}, Case{5000000, 7, "x5000000"},
          Case{123, -4, "x123"}, Case{4294967295u, 1, "x4294967295"},
          Case{42, 16, "x0000000000000042"}, Case{42, 40, "x0000000000000042"}}) {
        OruUnicodeString text("x");
        EXPECT_EQ(text.AppendDecimal(c.value, c.minDigits).ToUTF8(), c.expected)
            << c.value << " " << c.minDigits;
    }
    OruUnicodeString weight;
    weight.Reserve(16);
    // AppendDecimal returns the string itself, so further text can be chained. The minimum of 2 in
    // the next call turns 3 into "03", as decimals after a point need.
    weight.AppendDecimal(7910) += U'.';
    weight.AppendDecimal(3, 2);
    weight += U" kg";
    EXPECT_EQ(weight.ToUTF8(), "7910.03 kg");
}

TEST(RuntimeStrings, ListsCountFromOne) {
    OruListValOruString list{"a", "b"};
    list.Append("c");
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list.Locate("c"), 3);
    // Positions start at 1, which leaves 0 free to mean "not found".
    EXPECT_EQ(list.Locate("z"), 0);
    // The insertion moves the others up to give first, a, b, c; position 3 is then b, not c.
    list.InsertAt(1, "first");
    list.RemovePosition(3);
    EXPECT_EQ(list, (OruListValOruString{"first", "a", "c"}));
}

TEST(RuntimeMarshal, ReadsAreTypedAndBounded) {
    OruMarshal m;
    m.PutInt(3);
    m.PutString("event");
    m.PutCountedString("0123456789", 10);
    int value = 0;
    std::string text;
    // The two ways of failing differ. A read of the wrong type leaves the item in place, so the
    // GetInt after it still gets the 3. A string over the limit, 10 bytes against 9 further down,
    // is passed over, and the marshal is then at its end.
    EXPECT_EQ(m.GetCountedString(text, 100), E_FAIL); // an int comes first; nothing consumed
    EXPECT_EQ(m.GetInt(value), S_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(m.GetString(text, 100), S_OK);
    EXPECT_EQ(text, "event");
    EXPECT_EQ(m.GetCountedString(text, 9), E_FAIL); // too long: skipped
    EXPECT_TRUE(m.AtEnd());
    EXPECT_EQ(m.GetInt(value), E_FAIL);
}

class RuntimeRecord : public OruCommandTest {};

TEST_F(RuntimeRecord, CommandPathsResolveBothWaysAndEntriesReplayInOrder) {
    auto* a = new OruTestSavingCommand(root, "A");
    auto* b = new OruTestSavingCommand(root, "B");
    OruRecord* record = OruRecord::GetMain();
    // A path starts at the application and names each father down to the command. Both its first
    // part and each later name must match, or the lookup gives nullptr.
    EXPECT_EQ(record->GetPathFromCmd(a), "OruApplication/TestRoot/A");
    EXPECT_EQ(record->GetCmdFromPath("OruApplication/TestRoot/B"), b);
    EXPECT_EQ(record->GetCmdFromPath("OruApplication/TestRoot/C"), nullptr);
    EXPECT_EQ(record->GetCmdFromPath("Elsewhere/TestRoot/A"), nullptr);

    OruNotification* n = OruGetSharedNotification("OruCounterNotification");
    record->StartCapture();
    record->SetSoftwareRecordLevel("OruTestLevel", 2);
    // Two entries for the same command and notification, which differ only in value, so the replay
    // can show that they come back in the order saved.
    for (int v : {5, 6}) {
        a->value = v;
        ASSERT_EQ(record->SaveState(a, n), S_OK);
    }
    // auto makes copies here, so the replay is started from data that does not belong to the
    // record itself.
    auto entries = record->GetEntries();
    auto levels = record->GetSoftwareRecordLevels();
    ASSERT_EQ(entries.size(), 2u);

    record->StartReplay(entries, levels);
    int level = 0;
    EXPECT_EQ(record->GetSoftwareRecordLevel("OruTestLevel", level), S_OK);
    EXPECT_EQ(level, 2);
    // The failed request must not use up an entry either: the next restore for A still finds the
    // first, with value 5.
    EXPECT_EQ(record->RestoreState(b, n), E_FAIL); // nothing was saved for B
    // Starts at 0, so the 3 must have been delivered by RestoreState. The argument may be left
    // out, as the second restore does.
    int result = 0;
    ASSERT_EQ(record->RestoreState(a, n, &result), S_OK);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(a->restoredFrom, "OruCounterNotification");
    ASSERT_EQ(record->RestoreState(a, n), S_OK);
    EXPECT_EQ(a->value, 6);
    // Each entry is replayed once; with both used, a third request fails.
    EXPECT_EQ(record->RestoreState(a, n), E_FAIL);
}

TEST(RuntimePaths, CopiesGrowApartAndWalkBothWays) {
    auto x = OruAdopt(new OruTestObject("x"));
    auto y = OruAdopt(new OruTestObject("y"));
    auto path = OruAdopt(new OruPathElement(x.Get()));
    // The copy has its own list of elements, so adding y to it leaves the first path at size 1.
    auto copy = OruAdopt(new OruPathElement(*path));
    copy->AddChildElement(y.Get());
    EXPECT_EQ(path->GetSize(), 1);
    EXPECT_EQ(copy->GetLeaf(), y.Get());
    // A path keeps its walking position inside itself. An Init call sets it, each Next call
    // returns an element and moves on, and nullptr marks the end. From the leaf the walk gives y,
    // then x.
    copy->InitToLeafElement();
    EXPECT_EQ(copy->NextFatherElement(), y.Get());
    EXPECT_EQ(copy->NextFatherElement(), x.Get());
    EXPECT_EQ(copy->NextFatherElement(), nullptr);
    copy->InitToTopElement();
    EXPECT_EQ(copy->NextChildElement(), x.Get());
}

TEST(RuntimeEnvironment, SettingsReadFromTheFileAndWritesAreAnnounced) {
    OruSettingRepository* tree = OruSettingRepository::GetRepository("RuntimeTest");
    // The repository is reached by name and may hold values from earlier use, so the test starts
    // from what the file says.
    tree->Reload();
    EXPECT_EQ(tree->ReadInt("Number", -1), 42);
    // A value that is present but is no number gives the default, just as a missing one does.
    EXPECT_EQ(tree->ReadInt("NotANumber", -1), -1);
    EXPECT_EQ(tree->ReadInt("Missing", 7), 7);
    OruString text;
    EXPECT_EQ(tree->ReadSetting("Text", text), S_OK);
    EXPECT_EQ(text, "two words");

    auto listener = OruAdopt(new OruEventSubscriber);
    std::string changed;
    listener->AddCallback(
        tree, OruSettingRepository::ModifiedEvent(),
        [&](const OruCallbackInfo& info) { changed = static_cast<const char*>(info.callData); });
    tree->WriteSetting("Number", 43);
    EXPECT_EQ(changed, "Number");
    EXPECT_EQ(tree->ReadInt("Number", -1), 43);
    // Drops the 43 written above, so that later users of this repository find the file's 42 again.
    tree->Reload();
}

TEST(RuntimeEnvironment, MessagesComeFromTheCatalogWithTheirParameters) {
    ::setenv("OruInstallPath", ORU_TEST_SOURCE_DIR "/data", 1);
    // Catalogs may have been loaded under another install path, so they are dropped after the
    // variable changes. The same is done after it is unset, so that later tests do not see this
    // test's data.
    OruMsgCatalog::Flush();
    OruUnicodeString params[] = {OruUnicodeString("Bolt"), OruUnicodeString("3")};
    EXPECT_EQ(OruMsgCatalog::BuildMessage("RuntimeTest", "Count", params, 2, "fallback").ToUTF8(),
              "Bolt appears 3 times; \"quoted\"");
    // The fallback text gets its parameters filled in too: /P1 stands for the first element of
    // params, here "Bolt".
    EXPECT_EQ(
        OruMsgCatalog::BuildMessage("RuntimeTest", "Missing", params, 1, "No /P1 here").ToUTF8(),
        "No Bolt here");
    EXPECT_EQ(OruMsgCatalog::BuildMessage("NoSuchCatalog", "Count", nullptr, 0, "default").ToUTF8(),
              "default");
    ::unsetenv("OruInstallPath");
    OruMsgCatalog::Flush();
}

class FactoryMade : public OruBaseUnknown {
    ORU_DECLARE_CLASS(FactoryMade)
};
ORU_IMPLEMENT_CLASS(FactoryMade, OruBaseUnknown, "OruTests");
// This makes the class known to the factory by its name; declaring and implementing the class
// alone is a separate matter.
ORU_DECLARE_COMPONENT(FactoryMade);

TEST(RuntimeEnvironment, ComponentsAreMadeByClassName) {
    // The factory hands its reference to the caller, so it is adopted here and released by the
    // handle.
    auto made = OruAdopt(OruComponentFactory::CreateInstance("FactoryMade"));
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->IsA(), "FactoryMade");
    EXPECT_EQ(OruComponentFactory::CreateInstance("Unknown"), nullptr);
}

TEST(RuntimeEnvironment, AComponentIsInstantiatedForOneOfItsInterfaces) {
    OruBaseUnknown* made = nullptr;
    ASSERT_EQ(OruInstantiateComponent("FactoryMade", OruBaseUnknown::ClassId(), &made), S_OK);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRefCount(), 1u); // the caller's only
    made->Release();
    // A class that is unknown, or whose object lacks the interface, gives nothing.
    for (const char* name : {"Unknown", "FactoryMade"}) {
        // A non-null start value in each round, so that the null below shows the function cleared
        // it. In the second round the class is known, but its object is no OruCommand; the result
        // is E_FAIL and not the E_NOINTERFACE of a plain query.
        made = reinterpret_cast<OruBaseUnknown*>(1);
        EXPECT_EQ(OruInstantiateComponent(name, OruCommand::ClassId(), &made), E_FAIL) << name;
        EXPECT_EQ(made, nullptr) << name;
    }
}

} // namespace
