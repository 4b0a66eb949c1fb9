// The range a Shift click selects among a node's siblings.
#include "OruSelectionRange.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
struct RangeCase {
    const char* selected; // letters of the selected children among "ABCDE"
    char clicked;
    int first, last;
};
} // namespace

TEST(SelectionRange, RunsToTheNearestSelectedSibling) {
    std::vector<OruVar<OruTestObject>> objects;
    std::vector<OruBaseUnknown*> children;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        objects.push_back(OruAdopt(new OruTestObject(name)));
        children.push_back(objects.back().Get());
    }
    auto stranger = OruAdopt(new OruTestObject("Z"));
    const RangeCase cases[] = {
        {"A", 'D', 0, 3},                      // selected before
        {"AB", 'D', 1, 3},                     // the last selected one before
        {"BE", 'D', 1, 3},                     // before wins over after
        {"E", 'B', 1, 4},                      // else the first one after
        {"DE", 'B', 1, 3},  {"", 'C', -1, -1}, // none selected
        {"C", 'C', -1, -1},                    // only the clicked one
        {"A", 'Z', -1, -1},                    // not among the children
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("selected ") + c.selected + " clicked " + c.clicked);
        std::set<std::string> selected;
        for (const char* s = c.selected; *s; ++s)
            selected.insert(std::string(1, *s));
        const OruBaseUnknown* clicked =
            c.clicked == 'Z' ? stranger.Get() : children[static_cast<size_t>(c.clicked - 'A')];
        auto range = OruSelectionRange::Find(children, clicked, [&](OruBaseUnknown* o) {
            return selected.count(OruTestName(o)) > 0;
        });
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
        EXPECT_EQ(range.IsEmpty(), c.first < 0);
    }
}
