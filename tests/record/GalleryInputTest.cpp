// The gallery's input scripts: steps as written, and a bad line refused with its number.
#include "OruGalleryInput.h"
#include "OruHostCodes.h"

#include <gtest/gtest.h>

namespace {

// Comment lines and blank lines add no step, so the eight lines of this script give six steps, and
// the indexes below count steps and not lines.
TEST(GalleryInput, StepsReadAsWritten) {
    std::vector<OruGalleryInput::Step> steps;
    std::string error;
    ASSERT_TRUE(OruGalleryInput::Parse(
        "# a comment\n\nclick 10 20\ndrag 1 2 3 4\nkey down\nkey x\nleave\nkey shift+ctrl+end\n",
        steps, error))
        << error;
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].verb, "click");
    EXPECT_EQ(steps[0].numbers, (std::vector<int>{10, 20}));
    EXPECT_EQ(steps[1].numbers, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(steps[2].key, OruKey::Down);
    // A single character fills both key and character with its own code, so the two fields are
    // checked against the same value.
    EXPECT_EQ(steps[3].key, unsigned('x'));
    EXPECT_EQ(steps[3].character, unsigned('x'));
    EXPECT_EQ(steps[5].key, OruKey::End);
    // Both prefixes land in one mask joined by bitwise or, while the word after the last plus sign
    // gives the key.
    EXPECT_EQ(steps[5].modifiers, OruModifier::Range | OruModifier::Toggle);
}

TEST(GalleryInput, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is only a fragment of the message. Line numbers count from 1, and the
    // first case puts a good line first to show that it is still dropped. In "1 2x" the trailing
    // letter spoils the second number, and 99999999999 is too large for a 32-bit int.
    const Case cases[] = {
        {"click 1 2\njump 3 4\n", "line 2: unknown step"},
        {"click 1\n", "line 1: click wants 2 whole numbers"},
        {"click 1 2x\n", "line 1: click wants 2 whole numbers"},
        {"move 1 2 3\n", "line 1: extra text"},
        {"key\n", "line 1: key wants"},
        {"key escape\n", "line 1: key wants"},
        {"key ctrl+\n", "line 1: key wants"},
        {"wait 99999999999\n", "line 1: wait wants 1 whole numbers"},
    };
    for (const Case& c : cases) {
        // The list starts with one element because an empty one could not show the difference
        // between a list left alone and a list cleared on failure.
        std::vector<OruGalleryInput::Step> steps(1);
        std::string error;
        EXPECT_FALSE(OruGalleryInput::Parse(c.text, steps, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(steps.size(), 1u) << "a refused script changes nothing";
    }
}

} // namespace
