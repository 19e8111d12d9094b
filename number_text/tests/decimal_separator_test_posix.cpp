// The POSIX rules: the separator is the C library's for LC_ALL, else
// LC_NUMERIC, else LANG, read anew on every call, so one process can try
// them all.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "decimal_separator_locales.h"
#include "locale_environment.h"
#include "number_text/decimal_separator.h"

namespace {

// Two of the locales of the fixture (decimal_separator_locales.h).
const char* const comma = "de_DE.UTF-8";
const char* const arabicSeparator = "ps_AF.UTF-8";  // U+066B ARABIC DECIMAL SEPARATOR

TEST_F(DecimalSeparatorTest, FollowsTheCLibraryForLcAllThenLcNumericThenLang)
{
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* separator;
    } cases[] = {
        {"C", comma, comma, "."},
        {"POSIX", "", comma, "."},
        {"C.UTF-8", "", comma, "."},
        {"", comma, "C", ","},
        {"", "", comma, ","},
        {"", "", "", "."},
        // A point in the C library, a comma in other tables.
        {"fr_CH.UTF-8", "", "", "."},
        {"", "en_ZA.UTF-8", comma, "."},
        {"", "", "en_US.UTF-8", "."},
        {arabicSeparator, "", "", "\u066B"},
        // A locale the system does not have is the C locale, whatever comes after it.
        {"xx_YY.UTF-8", "", comma, "."},
        {"", "xx_YY.UTF-8", comma, "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + " / " + c.lcNumeric + " / " + c.lang);
        const LocaleEnvironment environment(c.lcAll, c.lcNumeric, c.lang);
        EXPECT_EQ(DecimalSeparator(), c.separator);
    }
}

}  // namespace
