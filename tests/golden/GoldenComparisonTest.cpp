// The golden comparison: within the tolerance and the allowed fraction the images match, beyond
// either they do not, a size change never matches, and the diff image marks what differs.
#include "OruGoldenComparison.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    int changed; // pixels changed, of 100 × 100
    int by;      // how much one channel changes
    bool matches;
};

class GoldenComparisonTest : public ::testing::TestWithParam<Case> {};

TEST_P(GoldenComparisonTest, FollowsTheToleranceAndTheFraction) {
    const Case& c = GetParam();
    QImage expected(100, 100, QImage::Format_RGB32);
    expected.fill(qRgb(100, 120, 140));
    QImage actual = expected;
    for (int i = 0; i < c.changed; ++i)
        actual.setPixel(i % 100, i / 100, qRgb(100, 120 + c.by, 140));
    OruGoldenComparison comparison(expected, actual, {8, 0.01}); // at most 100 pixels
    EXPECT_EQ(c.matches, comparison.Matches()) << comparison.Describe().toStdString();
    EXPECT_EQ(c.by > 8 ? c.changed : 0, comparison.GetDifferingPixels());
    const QImage& diff = comparison.GetDiffImage();
    ASSERT_EQ(expected.size(), diff.size());
    if (c.changed > 0) {
        EXPECT_EQ(c.by > 8, diff.pixel(0, 0) == qRgb(255, 0, 0));
    }
    EXPECT_NE(qRgb(255, 0, 0), diff.pixel(99, 99));
}

const Case kCases[] = {
    {"identical", 0, 0, true},
    {"within_the_tolerance_everywhere", 10000, 8, true},
    {"beyond_it_on_the_allowed_fraction", 100, 9, true},
    {"beyond_it_on_more", 101, 9, false},
    {"far_beyond_on_one_pixel", 1, 120, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, GoldenComparisonTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(GoldenComparisonSizeTest, ADifferentSizeNeverMatches) {
    QImage expected(100, 100, QImage::Format_RGB32), actual(100, 99, QImage::Format_RGB32);
    expected.fill(Qt::white);
    actual.fill(Qt::white);
    OruGoldenComparison comparison(expected, actual, {255, 1.0});
    EXPECT_FALSE(comparison.Matches());
    EXPECT_EQ("the sizes differ: expected 100x100, got 100x99",
              comparison.Describe().toStdString());
}

} // namespace
