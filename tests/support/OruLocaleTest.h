// A fixture that sets the host's locale for one test and puts the English default back after it.
#pragma once

#include <gtest/gtest.h>

class OruLocaleTest : public ::testing::Test {
protected:
    void TearDown() override;
    // "MDY", "DMY" or "YMD".
    void SetDateOrder(const char* order);
    // Twelve names separated by ",".
    void SetMonthNames(const char* names);
};
