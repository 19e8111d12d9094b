// The texts of the fields in every notation: the decimal separator is chosen
// by the test (chosen_decimal_separator.h); which one the user's locale has is
// tested in decimal_separator_test*.cpp.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chosen_decimal_separator.h"
#include "exception/exception.h"
#include "number_text/number_text.h"
#include "number_text/separator_setting.h"

namespace {

// The separators of the locales that users have: a comma (de_DE), a point
// (C, en_US) and the two-byte U+066B ARABIC DECIMAL SEPARATOR (ps_AF in
// glibc; on Windows a user may set it for any locale).
const std::string comma = ",";
const std::string point = ".";
const std::string arabic = "\u066B";

// Texts with '#' where the separator goes.
std::string WithSeparator(std::string text, const std::string& separator)
{
    // Each search starts again from the front, which ends because no separator used here contains
    // '#'. Every mark is replaced, as "1#2#3" needs.
    for (std::size_t at; (at = text.find('#')) != std::string::npos;)
        text.replace(at, 1, separator);
    return text;
}

// A text and the double expected once the caller has narrowed the extended result.
struct Reading {
    std::string text;
    double stored;
};

void ExpectStored(const Reading& c)
{
    SCOPED_TRACE("'" + c.text + "'");
    try {
        const double stored = static_cast<double>(StrToFloat(c.text));
        EXPECT_EQ(stored, c.stored);
        // Equality alone would let 0 pass for -0, so the sign bit is compared as well.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored));
    } catch (const Exception& e) {
        ADD_FAILURE() << "rejected: " << e.Message;
    }
}

// Gives the error's message, or "accepted" when nothing was thrown, so that a text wrongly let
// through fails the caller's comparison and shows why.
std::string RejectionOf(const std::string& text)
{
    try {
        StrToFloat(text);
    } catch (const Exception& e) {
        return e.Message;
    }
    return "accepted";
}

void ExpectNotANumber(const std::string& text)
{
    SCOPED_TRACE("'" + text + "'");
    const std::string message = RejectionOf(text);
    // Blank means spaces and tabs only, as in the parser; a text with a line break must be
    // reported as not a number.
    const bool blank = text.find_first_not_of(" \t") == std::string::npos;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message varies with the separator and is checked in NumberTextMessages.
    EXPECT_EQ(message.rfind(blank ? "The field is empty" : "'" + text + "' is not a valid floating point value", 0), 0u)
        << message;
}

void ExpectOutOfRange(const std::string& text)
{
    SCOPED_TRACE("'" + text + "'");
    EXPECT_EQ(RejectionOf(text).rfind("'" + text + "' is out of the range of a floating point value", 0), 0u);
}

// Runs the same three lists under every separator, so the syntax and the range limits are shown
// not to depend on the notation.
TEST(StrToFloat, AcceptsTheNotationsSyntaxOnly)
{
    const double denormMin = std::numeric_limits<double>::denorm_min();
    // The edges are deliberate. 2.5e-324 lies just above half the smallest subnormal, about
    // 2.47e-324, and rounds up to it. The text with 400 zeros after the separator is 10^-401 times
    // 10^401, exactly 1, so neither a long fraction nor a large exponent may be judged alone. 300
    // nines with e-300 fall short of 1 by 10^-300 and round to it.
    const std::vector<Reading> accepted = {
        {"0#5", 0.5},
        {"1", 1},
        {"-1#25e3", -1250},
        {"+2#5E-1", 0.25},
        {"  7#75\t", 7.75},
        {"#5", 0.5},
        {"5#", 5},
        {"-0", -0.0},
        {"-0#0e7", -0.0},
        {"0e999999999999999999999999", 0},
        {"1e-300", 1e-300},
        {"1e-310", 1e-310},
        {"2#5e-324", denormMin},
        {"4#9406564584124654e-324", denormMin},
        {"1#7976931348623157e308", 1.7976931348623157e308},
        {"000000000000000000000012#50", 12.5},
        {"0#" + std::string(400, '0') + "1e401", 1},
        {std::string(300, '9') + "e-300", 1},
    };
    // The explicit length of 2 keeps the NUL in the string, which a plain literal would lose. The
    // entries beyond ASCII are digits and spaces of other scripts: only '0' to '9' count as
    // digits, and only space and tab are trimmed.
    const std::vector<std::string> notNumbers = {"",           "   ",
                                                 "\t",         "inf",
                                                 "INF",        "nan",
                                                 "NaN",        "0x10",
                                                 "1e",         "1e+",
                                                 "e5",         "#",
                                                 "-",          "+",
                                                 "1#2#3",      "--1",
                                                 "+-1",        "abc",
                                                 "1#5x",       "1e5#5",
                                                 "1 e5",       "1e 5",
                                                 "1 000",      "1\n",
                                                 "\n1",        std::string("1\0", 2),
                                                 "\u0665",     "\uFF11",
                                                 "\u00A01",    "1\u00A0",
                                                 "1\u2009000", "\u0661\u066B\u0665"};
    // 2e-324 is below half the smallest subnormal and would be stored as 0, unlike 2.5e-324 above.
    // 1.8e308 is just past the largest double. The exponents of twenty digits exceed 64 bits and
    // reach the parser's cap.
    const std::vector<std::string> outOfRange = {
        "1e400", "-1e400", "1e-400", "1#8e308", "2e-324", "1e99999999999999999999", "-1e-99999999999999999999"};

    for (const std::string& separator : {comma, arabic, point}) {
        SCOPED_TRACE(separator);
        // StrToFloat sees this separator until the end of the loop's body, where the destructor
        // puts the previous one back.
        const ChosenSeparator notation(separator);
        for (const Reading& c : accepted)
            ExpectStored({WithSeparator(c.text, separator), c.stored});
        for (const std::string& text : notNumbers)
            ExpectNotANumber(WithSeparator(text, separator));
        for (const std::string& text : outOfRange)
            ExpectOutOfRange(WithSeparator(text, separator));
        // Every other locale's separator and group separator is refused.
        for (const char* other : {".", ",", "\u066B", "\u066C", "\u2019", "'"})
            if (other != separator) {
                // The foreign character stands where a decimal separator would.
                ExpectNotANumber(std::string("0") + other + "5");
                // Here it stands where a group separator would, followed by a valid fraction, as
                // in "1.000,5" under a comma.
                ExpectNotANumber(std::string("1") + other + "000" + separator + "5");
            }
        // Half of a two-byte separator is no separator.
        ExpectNotANumber("0\xD9"
                         "5");
    }
}

TEST(StrToFloat, RoundsTheTextToExtendedAndTheCallerToDouble)
{
    // Two roundings, to 64 bits and then to 53 where stored: these doubles are
    // not the ones nearest the texts.
    const ChosenSeparator notation(comma);
    const Reading cases[] = {{"0,002877", 0.0028770000000000002},
                             {"0,005754", 0.0057540000000000004},
                             {"0,011227", 0.011227000000000001},
                             {"1e126", 1.0000000000000001e+126}};
    for (const Reading& c : cases) {
        ExpectStored(c);
        EXPECT_NE(c.stored, std::strtod(WithSeparator(c.text, ".").c_str(), nullptr));
    }
}

TEST(NumberTextMessages, SayHowNumbersAreWrittenHere)
{
    // The words on where the separator is chosen are this system's (separator_setting_test.cpp).
    const std::string withPoint =
        "Numbers are written with a decimal point here, as in 0.5; " + WhereTheSeparatorIsChosen();
    // Shared by the range rows; the limits that follow it are spelled out in each row because they
    // too are written with the chosen separator.
    const std::string range =
        " is out of the range of a floating point value. Numbers here are 0 or range in size from about ";
    const struct {
        std::string separator;
        std::string text;
        std::string message;
    } cases[] = {
        {point, "0,5", "'0,5' is not a valid floating point value. " + withPoint},
        {point, "x", "'x' is not a valid floating point value. " + withPoint},
        {comma, "0.5",
         "'0.5' is not a valid floating point value. Numbers are written with a decimal comma here, as in 0,5; " +
             WhereTheSeparatorIsChosen()},
        {arabic, "0,5",
         "'0,5' is not a valid floating point value. Numbers are written with the decimal separator '\u066B' "
         "here, as in 0\u066B5; " +
             WhereTheSeparatorIsChosen()},
        {comma, "", "The field is empty: type a number, as in 0,5."},
        {point, " \t ", "The field is empty: type a number, as in 0.5."},
        {comma, "1e400", "'1e400'" + range + "4,9E-324 to 1,79E308."},
        {point, "-1e-400", "'-1e-400'" + range + "4.9E-324 to 1.79E308."},
    };
    for (const auto& c : cases) {
        const ChosenSeparator notation(c.separator);
        // Compares the whole message, unlike the prefix tests above, so a change of wording has to
        // be made here too.
        EXPECT_EQ(RejectionOf(c.text), c.message);
    }
}

TEST(FloatToStr, FifteenDigitsInTheLocalesNotation)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Texts carry '#' for the separator and are compared in each notation. The rows sit on both
    // sides of the change of layout: 0.00001 is still fixed and 1.5e-7 is not, 123456789012345
    // fills all 15 integer digits and 1e15 has one too many.
    const struct {
        ExtendedReal value;
        const char* text;
    } cases[] = {
        {0.5, "0#5"},
        {259.0 / 900, "0#287777777777778"},
        {0.1, "0#1"},
        {2500, "2500"},
        {-2.5, "-2#5"},
        {0, "0"},
        {-0.0, "-0"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1#5E20"},
        {0.00001, "0#00001"},
        {1.5e-7, "1#5E-7"},
        {-3.25e-300, "-3#25E-300"},
        {2.0 / 3, "0#666666666666667"},
        {ExtendedReal(1) / 3, "0#333333333333333"},
        {999999999999999.9, "1E15"},
        // Exact halves at the 16th digit go to the even 15th.
        {1000000000000005.0, "1E15"},
        {1000000000000015.0, "1#00000000000002E15"},
        {-std::numeric_limits<double>::min(), "-2#2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4#94065645841247E-324"},
        {-1.6518582328448899e-308, "-1#65185823284489E-308"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const std::string& separator : {comma, point, arabic}) {
        SCOPED_TRACE(separator);
        const ChosenSeparator notation(separator);
        for (const auto& c : cases)
            EXPECT_EQ(FloatToStr(c.value), WithSeparator(c.text, separator));
    }
}

// The digits and decimal exponent of a text, whatever its layout: "-1,5E-7" is {"-15", -7}.
std::pair<std::string, int> DigitsOf(const std::string& text, const std::string& separator)
{
    std::string digits;
    // Starting at -1 makes the first integer digit count as exponent 0: "2500" ends at 3. Zeros
    // after the separator lower it, so "0.00001" goes from -1 by four steps to -5.
    int exponent = -1;
    bool seenSeparator = false, seenNonzero = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text.compare(i, separator.size(), separator) == 0) {
            seenSeparator = true;
            // Stops on the separator's last byte; the loop's own increment then passes it.
            i += separator.size() - 1;
        } else if (text[i] == '-') {
            digits += '-';
        } else {
            // Updated before the exponent is touched, so the first nonzero digit of a fraction
            // does not lower it as a leading zero does.
            seenNonzero = seenNonzero || text[i] != '0';
            if (seenNonzero)
                digits += text[i];
            if (!seenSeparator && seenNonzero)
                ++exponent;
            if (seenSeparator && !seenNonzero)
                --exponent;
        }
    }
    // The loop stopped at the 'E' or 'e'; atoi reads what follows, whether "-7" or printf's "+07".
    if (i < text.size())
        exponent += std::atoi(text.c_str() + i + 1);
    // Trailing zeros are layout: printf always prints 15 digits, FloatToStr drops them. The text
    // must contain a nonzero digit, which is why the random test skips zero.
    while (digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

TEST(FloatToStr, RandomDoublesGetPrintfsFifteenDigits)
{
    // The fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937_64 random(3);
    const ChosenSeparator notation(arabic);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        double value;
        // Raw bits, not a uniform range, spread the values over all exponents, subnormals
        // included. They also yield infinities and NaNs, which the check below skips along with
        // zero.
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0)
            continue;
        char printed[40];
        // One digit before the point and 14 after it make 15 significant digits. The longest
        // result, as in -1.23456789012345e-308, has 22 characters and fits the buffer.
        std::snprintf(printed, sizeof printed, "%.14e", value);
        const std::string shown = FloatToStr(value);
        // Only digits and exponents are compared, because the two layouts differ: 0.5 is printed
        // as 5.00000000000000e-01 but shown in fixed notation.
        EXPECT_EQ(DigitsOf(shown, "\u066B"), DigitsOf(printed, ".")) << shown << " for " << printed;
        // At most 22 characters, as in -1,65185823284489E-308; the separator has two bytes here.
        EXPECT_LE(shown.size(), 23u);
#if defined(__x86_64__)
        // It reads back as the 15-digit text does, both roundings included.
        EXPECT_EQ(static_cast<double>(StrToFloat(shown)), static_cast<double>(std::strtold(printed, nullptr))) << shown;
#endif
    }
}

}  // namespace
