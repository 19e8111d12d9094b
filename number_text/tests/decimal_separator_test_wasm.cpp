// The browser's rules: the separator is Qt's for the locale that LC_ALL,
// else LC_NUMERIC, else LANG names (the browser's first preferred language
// arrives as LANG), read anew on every call.
#include <gtest/gtest.h>
#include <string>

#include "locale_environment.h"
#include "number_text/decimal_separator.h"

namespace {

TEST(DecimalSeparatorInABrowser, FollowsTheFirstVariableThatIsSet)
{
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* separator;
    };
    for (const Case& c :
         {Case{"", "", "de_DE.UTF-8", ","}, Case{"", "", "en_US.UTF-8", "."}, Case{"", "", "fr_FR.UTF-8", ","},
          Case{"", "", "C.UTF-8", "."}, Case{"", "", "", "."}, Case{"", "de_DE.UTF-8", "en_US.UTF-8", ","},
          Case{"en_US.UTF-8", "de_DE.UTF-8", "", "."}, Case{"", "", "ps_AF.UTF-8", "\u066B"}}) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcNumeric + "|" + c.lang);
        const LocaleEnvironment environment(c.lcAll, c.lcNumeric, c.lang);
        EXPECT_EQ(DecimalSeparator(), c.separator);
    }
}

}  // namespace
