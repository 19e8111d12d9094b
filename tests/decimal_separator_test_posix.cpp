// The POSIX rules: the separator is the C library's for LC_ALL, else
// LC_NUMERIC, else LANG, read anew on every call, so one process can try
// them all.
#include <gtest/gtest.h>
#include <locale.h>
#include <string>
#include <vector>

#include "locale_environment.h"
#include "number_text/decimal_separator.h"

namespace {

// The locales these tests need; scripts/install-dependencies.sh test makes them.
const char* const comma = "de_DE.UTF-8";
const char* const arabicSeparator = "ps_AF.UTF-8";  // U+066B ARABIC DECIMAL SEPARATOR

TEST(NumberTextLocales, AreInstalled)
{
    for (const char* name : {"C", "POSIX", "C.UTF-8", "en_US.UTF-8", "fr_CH.UTF-8", "en_ZA.UTF-8", comma,
                             arabicSeparator}) {
        const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
        EXPECT_NE(locale, static_cast<locale_t>(0))
            << "the locale " << name << " is missing: run scripts/install-dependencies.sh test";
        if (locale) freelocale(locale);
    }
}

TEST(DecimalSeparator, FollowsTheCLibraryForLcAllThenLcNumericThenLang)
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
