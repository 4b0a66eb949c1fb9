/*
 * Writes the test's date order and month names into the locale's setting repository and removes
 * both settings after each test, so that no value leaks into the next.
 */
#include "OruLocaleTest.h"

#include "OruEnvironment.h"
#include "OruLocale.h"

namespace {
OruSettingRepository* Locale() {
    return OruSettingRepository::GetRepository(OruLocale::RepositoryName());
}
} // namespace

void OruLocaleTest::TearDown() {
    Locale()->RemoveSetting("DateOrder");
    Locale()->RemoveSetting("MonthNames");
}

void OruLocaleTest::SetDateOrder(const char* order) { Locale()->WriteSetting("DateOrder", order); }

void OruLocaleTest::SetMonthNames(const char* names) {
    Locale()->WriteSetting("MonthNames", names);
}
