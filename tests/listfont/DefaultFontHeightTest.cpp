// "SET_DEFAULT_FONT_HEIGHT" gives every list text the font entry of that height, whatever the
// view's text size; a negative value does nothing. Each case runs in its own process with the
// variable set (see CMakeLists.txt).
#include "OruListViewFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class DefaultFontHeight : public OruListViewTest {
protected:
    void SetUpList(const char* expected) {
        const char* value = std::getenv("SET_DEFAULT_FONT_HEIGHT");
        if (!value || std::string(value) != expected)
            GTEST_SKIP() << "runs with SET_DEFAULT_FONT_HEIGHT=" << expected;
        viewer->SetGraphicSize(300, 120);
        MakeList();
        list->SetTextSize(20); // the fixed font's entry 5: 15 + 5 pixels
        Redraw();
    }
    // The pixel heights of the texts drawn, titles and cells.
    std::set<float> TextHeights() {
        std::set<float> heights;
        for (const OruRenderPrimitive* p : TextsDrawn())
            heights.insert(p->pixelHeight);
        return heights;
    }
};

TEST_F(DefaultFontHeight, AtTwelve) {
    SetUpList("12");
    if (IsSkipped())
        return;
    EXPECT_EQ(list->GetTextHeight(), 12);
    EXPECT_EQ(list->GetRowHeight(), 16);
    EXPECT_EQ(list->GetHeaderHeight(), 18);
    EXPECT_EQ(TextHeights(), (std::set<float>{12}));
}

TEST_F(DefaultFontHeight, AtMinusThree) {
    SetUpList("-3");
    if (IsSkipped())
        return;
    EXPECT_EQ(list->GetTextHeight(), 20);
    EXPECT_EQ(list->GetRowHeight(), 24);
    EXPECT_EQ(list->GetHeaderHeight(), 26);
    EXPECT_EQ(TextHeights(), (std::set<float>{20}));
}

} // namespace
