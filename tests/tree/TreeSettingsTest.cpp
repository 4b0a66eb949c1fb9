// What the tree reads of the "Tree" settings.
#include "OruEnvironment.h"
#include "OruTreeSettings.h"

#include <gtest/gtest.h>

namespace {

// The settings repository is shared by the tests, so what one test writes would change the
// defaults the next one expects. A key newly written by a test must be added to the list in
// TearDown.
class TreeSettings : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* key : {"LeavesDependant", "LeavesSize", "ArcSelection"})
            OruTreeSettings::Repository()->RemoveSetting(key);
    }
    void Set(const char* key, int value) {
        OruTreeSettings::Repository()->WriteSetting(key, value);
    }
};

TEST_F(TreeSettings, LeafSizeComesFromTheSettingsUnlessTheStyleSaysOtherwise) {
    EXPECT_EQ(OruTreeSettings::LeafSize(0, 30), -1); // "LeavesDependant" is 1 by default
    Set("LeavesDependant", 0);
    EXPECT_EQ(OruTreeSettings::LeafSize(0, 30), 8);
    Set("LeavesSize", 5);
    EXPECT_EQ(OruTreeSettings::LeafSize(0, 30), 5);
    // The style bits win over the stored 5: 0x40 gives -1, and 0x80 gives the size passed in. With
    // both set, 0x80 decides, so the result is the passed 0 and not -1.
    EXPECT_EQ(OruTreeSettings::LeafSize(0x40, 30), -1);
    EXPECT_EQ(OruTreeSettings::LeafSize(0x80, 30), 30);
    EXPECT_EQ(OruTreeSettings::LeafSize(0xC0, 0), 0);
}

TEST_F(TreeSettings, ArcSelectionIsOnByDefault) {
    EXPECT_EQ(OruTreeSettings::ArcSelection(), 1);
    Set("ArcSelection", 0);
    EXPECT_EQ(OruTreeSettings::ArcSelection(), 0);
}

} // namespace
