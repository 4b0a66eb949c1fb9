// The host's time value, its locale texts and the text order of its strings.
#include "OruLocale.h"
#include "OruLocaleTest.h"
#include "OruTime.h"

#include <gtest/gtest.h>

namespace {

using Time = OruLocaleTest;

TEST_F(Time, FieldsOutOfRangeGiveTheDefaultValue) {
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    };
    // The rows sit on both sides of each limit. 2000 divides by 400 and has a 29 February, 1900
    // divides only by 100 and has none; years run from 1 to 9999, and second 60 is refused.
    const Case cases[] = {
        {2000, 2, 29, 0, 0, 0, true},  {1900, 2, 29, 0, 0, 0, false},
        {2001, 2, 29, 0, 0, 0, false}, {2000, 12, 31, 23, 59, 59, true},
        {2000, 13, 1, 0, 0, 0, false}, {2000, 0, 1, 0, 0, 0, false},
        {2000, 4, 31, 0, 0, 0, false}, {2000, 1, 1, 24, 0, 0, false},
        {2000, 1, 1, 0, 60, 0, false}, {2000, 1, 1, 0, 0, 60, false},
        {0, 1, 1, 0, 0, 0, false},     {10000, 1, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        OruTime t;
        EXPECT_EQ(t.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.valid ? S_OK : E_FAIL)
            << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.IsValid(), c.valid);
        if (!c.valid) {
            // A refused date must leave no field half set, so the whole value is compared with a
            // fresh one.
            EXPECT_EQ(t, OruTime());
        }
    }
}

TEST_F(Time, TheDefaultValueIsEarlierThanEveryTime) {
    // The last two differ only in the second, so the comparison has to reach the final field.
    OruTime none, first(1, 1, 1), later(2000, 1, 2, 3, 4, 5), laterStill(2000, 1, 2, 3, 4, 6);
    EXPECT_LT(none, first);
    EXPECT_LT(first, later);
    EXPECT_LT(later, laterStill);
    EXPECT_EQ(later.Compare(OruTime(2000, 1, 2, 3, 4, 5)), 0);
    EXPECT_TRUE(none.Format("%x").IsEmpty());
}

TEST_F(Time, FormatsFollowTheHostLocaleNotTheMachine) {
    OruTime t(2005, 1, 2, 15, 4, 5);
    EXPECT_EQ(t.Format("%x %X").ToUTF8(), "01/02/2005 15:04:05");
    // Hour 15 becomes 03 with PM, the doubled percent sign prints one, and the unknown %q is
    // copied as it stands.
    EXPECT_EQ(t.Format("%B %b %d %y %I:%M %p 100%% %q").ToUTF8(),
              "January Jan 02 05 03:04 PM 100% %q");
    // Hour 0 reads as 12 on a twelve-hour clock, not 00.
    EXPECT_EQ(OruTime(2005, 1, 2, 0, 30).Format("%I:%M %p").ToUTF8(), "12:30 AM");
    // A format with other than ASCII characters, and a '%' that ends the format.
    EXPECT_EQ(t.Format("%d. März %Y, 15 %").ToUTF8(), "02. März 2005, 15 %");
    EXPECT_EQ(t.Format("%d %").ToUTF8(), "02 %");
    SetDateOrder("DMY");
    EXPECT_EQ(t.Format("%x").ToUTF8(), "02/01/2005");
    SetDateOrder("YMD");
    EXPECT_EQ(t.Format("%x").ToUTF8(), "2005/01/02");
    // An unknown order falls back to month first, not to the YMD set just before.
    SetDateOrder("neither");
    EXPECT_EQ(t.Format("%x").ToUTF8(), "01/02/2005");
}

TEST_F(Time, MonthNamesComeFromTheLocaleWhenAllTwelveAreGiven) {
    unsigned revision = OruLocale::GetRevision();
    // The blank before the second name is trimmed, as the February check shows.
    SetMonthNames("janvier, février,mars,avril,mai,juin,juillet,août,septembre,octobre,novembre,"
                  "décembre");
    EXPECT_NE(OruLocale::GetRevision(), revision);
    EXPECT_EQ(OruTime(2000, 2, 1).Format("%B").ToUTF8(), "février");
    // A short list is dropped whole: month 2 reads February although a second name was given.
    SetMonthNames("one,two");
    EXPECT_EQ(OruLocale::GetMonthName(2).ToUTF8(), "February");
    // Eleven names and an empty twelfth count as incomplete too.
    SetMonthNames("a,b,c,d,e,f,g,h,i,j,k,");
    EXPECT_EQ(OruLocale::GetMonthName(12).ToUTF8(), "December");
    EXPECT_TRUE(OruLocale::GetMonthName(13).IsEmpty());
}

TEST(UnicodeSortCompare, LettersFirstThenLowerCaseBeforeUpperCase) {
    struct Case {
        const char *a, *b;
        int expected;
    };
    // Case decides only between equal letters: plain byte order would put "Banana" before "apple".
    // Digits compare one by one, so "Item 10" precedes "Item 9" because 1 is less than 9.
    const Case cases[] = {
        {"apple", "Banana", -1},  {"Apple", "apple", 1},
        {"apple", "apple", 0},    {"", "a", -1},
        {"ab", "a", 1},           {"Item 10", "Item 9", -1},
        {"éclair", "Éclair", -1}, {"a_b", "aB", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OruUnicodeString(c.a).SortCompare(OruUnicodeString(c.b)), c.expected)
            << c.a << " / " << c.b;
        // Swapping the operands must flip the sign, which a sort relies on.
        EXPECT_EQ(OruUnicodeString(c.b).SortCompare(OruUnicodeString(c.a)), -c.expected);
    }
}

} // namespace
