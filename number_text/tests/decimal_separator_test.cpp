// The decimal separator of the user's locale, as the window's fields use it.
// How the locale is found differs: decimal_separator_test_posix.cpp holds
// the POSIX rules, decimal_separator_windows.cmake the Windows ones.
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "decimal_separator_locales.h"
#include "locale_environment.h"
#include "number_text/decimal_separator.h"
#include "number_text/number_text.h"

namespace {

TEST_F(DecimalSeparatorTest, TheFieldsUseTheCommaOfAGermanLocale)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(static_cast<double>(StrToFloat("0,25")), 0.25);
    EXPECT_EQ(FloatToStr(-1.5), "-1,5");
}

TEST_F(DecimalSeparatorTest, LeavesTheProgramsLocaleAlone)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const LocaleEnvironment german("de_DE.UTF-8");
    EXPECT_EQ(FloatToStr(StrToFloat("0,25")), "0,25");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 0.25);
    EXPECT_STREQ(printed, "0.25");
}

}  // namespace
