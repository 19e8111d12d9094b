/*
 * Checks number reading and writing against the decimal separator that the locale variables
 * select. A test first builds a LocaleEnvironment and converts while it lives, so the variables
 * are back before the next test. The two Expect helpers turn StrToFloat's result or exception into
 * a test outcome, so one bad text doesn't stop the rest of a list.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "locale_environment.h"
#include "platform/exception.h"
#include "platform/number_text.h"

namespace {

struct Accepted {
    const char* text;
    long double value;
};

void ExpectAccepted(const Accepted& c)
{
    SCOPED_TRACE(c.text);
    try {
        // Exact comparison, without tolerance; -0 and 0 compare equal, so the sign of zero goes
        // unchecked.
        EXPECT_EQ(StrToFloat(c.text), c.value);
    } catch (const Exception& e) {
        ADD_FAILURE() << "rejected: " << e.Message;
    }
}

void ExpectRejected(const std::string& text)
{
    SCOPED_TRACE("'" + text + "'");
    try {
        StrToFloat(text);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        // The quoted text must be the untrimmed input: three blanks have to appear as three blanks
        // between the quotes.
        EXPECT_NE(e.Message.find("'" + text + "'"), std::string::npos) << e.Message;
    }
}

TEST(StrToFloat, CommaLocale)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    for (const Accepted& c : std::initializer_list<Accepted>{
             {"0,5", 0.5L}, {"1", 1}, {"-1,25e3", -1250}, {"+2,5E-1", 0.25L}, {"  7,75\t", 7.75L},
             {",5", 0.5L}, {"5,", 5}, {"-0", -0.0L}, {"1e-300", 1e-300L}, {"1,7976931348623157e308", 1.7976931348623157e308L}})
        ExpectAccepted(c);
    // The range is that of double although the result is long double: 1,8e308 lies just above the
    // largest double, about 1,7977e308.
    for (const char* text : {"", "   ", "0.5", "1.000,5", "1 000", "inf", "nan", "0x10", "1e", "e5", ",", "-",
                             "1,2,3", "--1", "abc", "1,5x", "1e400", "-1e400", "1e-400", "1,8e308"})
        ExpectRejected(text);
}

TEST(StrToFloat, PointLocales)
{
    for (const char* name : {"C", "POSIX", "C.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(name);
        const LocaleEnvironment point(name);
        ExpectAccepted({"0.5", 0.5L});
        ExpectAccepted({" 1.1 ", 1.1L});
        for (const char* text : {"0,5", "1,000.5", "INF", "NaN"})
            ExpectRejected(text);
    }
}

TEST(StrToFloat, ReadsTheTextAsAnExtendedValue)
{
    // Rounded to double where stored, the value is the double nearest the text.
    const LocaleEnvironment german("de_DE.UTF-8");
    EXPECT_EQ(static_cast<double>(StrToFloat("0,3")), 0.3);
    EXPECT_EQ(StrToFloat("0,3"), 0.3L);
    // Fails if the text is read through a double first, which would lose the extra digits; this
    // needs a long double wider than double.
    EXPECT_NE(StrToFloat("0,3"), static_cast<long double>(0.3));
}

TEST(StrToFloat, RejectionMessageQuotesTheText)
{
    const LocaleEnvironment point("C");
    try {
        StrToFloat("0,5");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "'0,5' is not a valid floating point value");
    }
}

TEST(LocaleEnvironment, LcAllThenLcNumericThenLang)
{
    {
        const LocaleEnvironment e("C", "de_DE.UTF-8", "de_DE.UTF-8");
        EXPECT_EQ(DecimalSeparator(), ".");
    }
    {
        // The empty first argument unsets LC_ALL, so LC_NUMERIC decides and overrules LANG.
        const LocaleEnvironment e("", "de_DE.UTF-8", "C");
        EXPECT_EQ(DecimalSeparator(), ",");
    }
    {
        const LocaleEnvironment e("", "", "fr_FR.UTF-8");
        EXPECT_EQ(DecimalSeparator(), ",");
    }
    {
        const LocaleEnvironment e("", "", "");
        EXPECT_EQ(DecimalSeparator(), ".");
    }
}

TEST(FloatToStr, GeneralFormWithFifteenDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Fifteen significant digits are the limit: 123456789012345 stays plain, 1e15 would need
    // sixteen and takes an exponent, and 999999999999999.9 rounds up to 1E15.
    struct Case {
        long double value;
        const char* comma;
        const char* point;
    } cases[] = {
        {0.5, "0,5", "0.5"},
        {259.0 / 900, "0,287777777777778", "0.287777777777778"},
        {0.1, "0,1", "0.1"},
        {2500, "2500", "2500"},
        {-2.5, "-2,5", "-2.5"},
        {0, "0", "0"},
        {-0.0, "-0", "-0"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {1e15, "1E15", "1E15"},
        {1.5e20, "1,5E20", "1.5E20"},
        {0.00001, "0,00001", "0.00001"},
        {1.5e-7, "1,5E-7", "1.5E-7"},
        {-3.25e-300, "-3,25E-300", "-3.25E-300"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {999999999999999.9, "1E15", "1E15"},
        {inf, "INF", "INF"},
        {-inf, "-INF", "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    };
    // Switching locale within each pass shows that the separator follows the environment between
    // calls.
    for (const auto& c : cases) {
        {
            const LocaleEnvironment german("de_DE.UTF-8");
            EXPECT_EQ(FloatToStr(c.value), c.comma);
        }
        {
            const LocaleEnvironment english("", "", "en_US.UTF-8");
            EXPECT_EQ(FloatToStr(c.value), c.point);
        }
    }
}

TEST(FloatToStr, TextReadsBackInTheSameLocale)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    // Fifteen digits can't hold every double: 0.2877777777777778 is written as 0,287777777777778.
    // That rounding costs at most 5e-15 of the value, within the relative tolerance of 1e-14.
    for (double v : {0.2877777777777778, -1234.5678, 6.02214076e23, 1e-10})
        EXPECT_NEAR(static_cast<double>(StrToFloat(FloatToStr(v))), v, std::fabs(v) * 1e-14);
}

}  // namespace
