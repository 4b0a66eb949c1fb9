/*
 * Runs a table of texts through the splitter and checks the number of pieces and their order; a
 * null or empty separator leaves the text whole.
 */
#include "OruSplitString.h"

#include <gtest/gtest.h>

namespace {
TEST(SplitString, DropsEmptyPieces) {
    struct {
        const char* text;
        const char* separator;
        std::vector<const char*> parts;
    } cases[] = {
        {"a;;b;", ";", {"a", "b"}},
        {";a", ";", {"a"}},
        {"abc", ";", {"abc"}},
        {"", ";", {}},
        {";;", ";", {}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"a;b", nullptr, {"a;b"}},
        {"a;b", "", {"a;b"}},
        {"\xC3\xA9;\xC3\xA8", ";", {"\xC3\xA9", "\xC3\xA8"}},
    };
    for (const auto& c : cases) {
        OruListValOruUnicodeString parts;
        // An old entry shows that the list is replaced, not appended to.
        parts.Append(OruUnicodeString("stale"));
        int n = OruSplitString(OruUnicodeString(c.text), parts, c.separator);
        ASSERT_EQ(n, static_cast<int>(c.parts.size())) << c.text;
        ASSERT_EQ(parts.Size(), n);
        // The list counts from 1, the expected vector from 0.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(parts[i].ToUTF8(), c.parts[i - 1]) << c.text;
    }
}
} // namespace
