/*
 * Answers questions about dates from the settings of one repository, with American order and
 * English names as the fallback. GetShortDateFormat builds on GetDateOrder, and both read the
 * setting anew at each call. GetRevision gives a number that moves when the repository reports a
 * change, so text made from these answers can be checked for age.
 */
#include "OruLocale.h"
#include "OruEnvironment.h"

#include <atomic>
#include <string>
#include <vector>

namespace {
OruSettingRepository* Repository() {
    return OruSettingRepository::GetRepository(OruLocale::RepositoryName());
}

// Splits at commas and trims spaces, keeping empty names so that positions hold: "Jan, ,Mar" gives
// "Jan", "" and "Mar". Empty text gives one empty name.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
        size_t b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
        names.push_back(b == std::string::npos ? std::string() : name.substr(b, e - b + 1));
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}
} // namespace

OruLocale::DateOrder OruLocale::GetDateOrder() {
    OruString order;
    if (Repository()->ReadSetting("DateOrder", order) != S_OK)
        return MonthDayYear;
    if (order == "DMY")
        return DayMonthYear;
    if (order == "YMD")
        return YearMonthDay;
    return MonthDayYear;
}

const char* OruLocale::GetShortDateFormat() {
    switch (GetDateOrder()) {
    case DayMonthYear:
        return "%d/%m/%Y";
    case YearMonthDay:
        return "%Y/%m/%d";
    default:
        return "%m/%d/%Y";
    }
}

OruUnicodeString OruLocale::GetMonthName(int month) {
    static const char* const english[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    if (month < 1 || month > 12)
        return OruUnicodeString();
    OruString setting;
    // The setting counts only as a whole: with 11 names, or 12 of which one is blank, the English
    // names serve for every month.
    if (Repository()->ReadSetting("MonthNames", setting) == S_OK) {
        std::vector<std::string> names = SplitNames(setting.Std());
        bool complete = names.size() == 12;
        for (const std::string& name : names)
            complete = complete && !name.empty();
        if (complete)
            return OruUnicodeString(OruString(names[static_cast<size_t>(month - 1)]));
    }
    return OruUnicodeString(english[month - 1]);
}

// Counting starts with the first call, which adds the listener; earlier changes are not in the
// number.
unsigned OruLocale::GetRevision() {
    static std::atomic<unsigned> revision{0};
    // Registered once, on the first question; the listener lives as long as the process.
    static const bool listening = [] {
        auto* listener = new OruEventSubscriber;
        listener->AddCallback(Repository(), OruSettingRepository::ModifiedEvent(),
                              [](const OruCallbackInfo&) { ++revision; });
        return true;
    }();
    (void)listening;
    return revision.load();
}
