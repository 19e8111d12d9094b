// The exact conversions checked against the x87 and the C library: strtold
// reads a text correctly rounded into the 80-bit format, and printf prints a
// long double's decimal digits exactly (both with ties to even). glibc's and
// mingw-w64's printf are exact; mingw-w64's strtold is not everywhere (it
// clamps an exponent beyond 19999, and rounds a tie up to a power of two among
// the smallest subnormals into the smallest normal), so the texts that meet
// those are judged by what correct rounding must give.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "numeric/decimal_conversion.h"
#include "numeric/extended_format.h"
#include "x87_oracle/long_double_bits.h"

namespace {

ExtendedReal BitsOf(long double value) { return FromLongDouble<ExtendedReal>(value); }

// Values are compared by these texts: bit for bit, where == would call -0
// and +0 equal.
std::string Hex(ExtendedReal bits)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.SignAndExponent(),
                  static_cast<unsigned long long>(bits.Significand()));
    return text;
}

// Reads "[-]digits[.digits][e[+-]digits]" as the field parser would hand it over.
ExtendedReal Convert(const std::string& text)
{
    DecimalNumber number;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+')
        number.negative = text[i++] == '-';
    const std::size_t point = text.find('.', i);
    const std::size_t e = text.find_first_of("eE", i);
    const std::size_t wholeEnd = std::min(point, e) == std::string::npos ? text.size() : std::min(point, e);
    number.integerDigits = std::string_view(text).substr(i, wholeEnd - i);
    if (point != std::string::npos)
        number.fractionDigits =
            std::string_view(text).substr(point + 1, (e == std::string::npos ? text.size() : e) - point - 1);
    if (e != std::string::npos)
        number.exponent = std::stoll(text.substr(e + 1));
    return DecimalToExtended(number);
}

void ExpectReadsAsHardware(const std::string& text)
{
    const ExtendedReal expected = BitsOf(std::strtold(text.c_str(), nullptr));
    const ExtendedReal actual = Convert(text);
    EXPECT_EQ(Hex(actual), Hex(expected))
        << (text.size() > 200 ? text.substr(0, 100) + "... (" + std::to_string(text.size()) + " characters)" : text);
}

// A text that must read as the given bits.
void ExpectReadsAs(const std::string& text, ExtendedReal expected)
{
    EXPECT_EQ(Hex(Convert(text)), Hex(expected)) << text.substr(0, 100) << "... (" << text.size() << " characters)";
}

// The exact fixed-notation text of a positive finite long double with
// `fractionDigits` digits after the point.
std::string ExactText(long double value, int fractionDigits)
{
    std::vector<char> text(static_cast<std::size_t>(fractionDigits) + 5000);
    std::snprintf(text.data(), text.size(), "%.*Lf", fractionDigits, value);
    return text.data();
}

// Digit-wise (a + b) / 2 of two fixed-notation texts with the same number of
// fraction digits, when the result needs no more of them.
std::string HalfSum(std::string a, std::string b)
{
    const std::size_t width = std::max(a.size(), b.size()) + 1;
    a.insert(0, width - a.size(), '0');
    b.insert(0, width - b.size(), '0');
    std::string sum(width, '0');
    int carry = 0;
    for (std::size_t i = width; i-- > 0;) {
        if (a[i] == '.') {
            sum[i] = '.';
            continue;
        }
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    int remainder = 0;
    for (char& c : sum) {
        if (c == '.')
            continue;
        const int d = remainder * 10 + (c - '0');
        c = static_cast<char>('0' + d / 2);
        remainder = d % 2;
    }
    const std::size_t nonzero = sum.find_first_not_of('0');
    return sum[nonzero] == '.' ? sum.substr(nonzero - 1) : sum.substr(nonzero);
}

// The exact text of the midpoint between a positive finite value and the next
// larger one.
std::string MidpointText(long double value)
{
    const int biased = BitsOf(value).SignAndExponent() & extended_format::ExponentMask;
    const int lastBitExponent = std::max(biased, 1) - extended_format::Bias - 63;
    const int digits = std::max(0, 1 - lastBitExponent);
    return HalfSum(ExactText(value, digits), ExactText(std::nextafterl(value, INFINITY), digits));
}

// The text just below a positive decimal text: its last digit one less, then nines.
std::string JustBelow(std::string text)
{
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '0') {
            --text[i];
            break;
        }
        text[i] = '9';
    }
    return text + (text.find('.') == std::string::npos ? "." : "") + "999999999";
}

std::string JustAbove(const std::string& text)
{
    return text + (text.find('.') == std::string::npos ? "." : "") + "000000000000000000000000001";
}

TEST(DecimalToExtended, HardCasesReadAsTheX87Does)
{
    const std::string cases[] = {
        "0",
        "-0",
        "1",
        "-1",
        "0.5",
        "0.3",
        "0.1",
        "123456789012345678901234567890",
        // The double-rounding examples: their doubles are not the ones nearest the texts.
        "0.002877",
        "0.005754",
        "0.011227",
        "1e126",
        // Double boundaries: smallest normal, smallest subnormal and half of it, largest.
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.797693134862315807937289714053e308",
        // Extended boundaries: the largest, just beyond it, the smallest subnormal and half of it.
        "1.18973149535723176502e4932",
        "1.18973149535723176508575932662800702e4932",
        "1.2e4932",
        "9.9e4932",
        "3.64519953188247460253e-4951",
        "1.82259976594123730126e-4951",
        "1.8225997659412373013e-4951",
        "1.8e-4951",
        "3.3621031431120935063e-4932",
        "1e4933",
        "1e-4952",
        "-1e-5000",
        "1e-99999999999",
        "1e99999999999",
        "0e99999999999",
        "0.000000000000000000000000000000000000000000001e45",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "9223372036854775807.5",
        "9223372036854775808.5",
        "36893488147419103231",
        "36893488147419103233",
    };
    for (const std::string& text : cases)
        ExpectReadsAsHardware(text);
}

TEST(DecimalToExtended, LongDigitStrings)
{
    ExpectReadsAsHardware("0." + std::string(1000, '3'));
    ExpectReadsAsHardware(std::string(5000, '9'));
    ExpectReadsAsHardware(std::string(4900, '9') + "e10");
    // Exponents beyond 19999 that the digits bring back into range.
    ExpectReadsAs("0." + std::string(20000, '0') + "1e20000", BitsOf(0.1L));
    ExpectReadsAs("1" + std::string(25000, '0') + "e-25000", BitsOf(1.0L));
    ExpectReadsAs("5" + std::string(25000, '9') + "e-25000", BitsOf(6.0L));
    ExpectReadsAsHardware("1." + std::string(30000, '0') + "1");
    ExpectReadsAsHardware(std::string(30000, '0') + "1.5");
    // The decisive nonzero digit far beyond the digits kept.
    const std::string midpoint = MidpointText(1.0L);
    ExpectReadsAsHardware(midpoint);
    ExpectReadsAsHardware(midpoint + std::string(20000, '0') + "1");
}

TEST(DecimalToExtended, MidpointsAndTheirNeighbours)
{
    std::vector<long double> values = {1.0L,
                                       1.5L,
                                       3.0L,
                                       0.1L,
                                       1e-300L,
                                       1e300L,
                                       18446744073709551615.0L,
                                       9223372036854775808.0L,
                                       4.9406564584124654e-324L,
                                       2.2250738585072014e-308L,
                                       1.7976931348623157e308L,
                                       std::numeric_limits<long double>::denorm_min(),
                                       std::numeric_limits<long double>::min(),
                                       std::nextafterl(std::numeric_limits<long double>::min(), 0),
                                       std::nextafterl(std::numeric_limits<long double>::max(), 0)};
    std::mt19937_64 random(20241222);
    for (int i = 0; i < 120; ++i) {
        const int exponent = static_cast<int>(random() % 32766);  // all finite exponents, subnormals too
        const std::uint64_t significand = exponent == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
        values.push_back(LongDoubleFromBits(static_cast<std::uint16_t>(exponent), significand));
    }
    for (long double value : values) {
        SCOPED_TRACE(Hex(BitsOf(value)));
        const std::string midpoint = MidpointText(value);
        const long double next = std::nextafterl(value, INFINITY);
        // A tie goes to the even significand, whatever the carry makes of it.
        const long double even = SignificandOf(value) % 2 == 0 ? value : next;
        ExpectReadsAs(midpoint, BitsOf(even));
        ExpectReadsAs("-" + midpoint, BitsOf(-even));
        ExpectReadsAs(JustBelow(midpoint), BitsOf(value));
        ExpectReadsAs(JustAbove(midpoint), BitsOf(next));
    }
}

TEST(DecimalToExtended, RandomTextsReadAsTheX87Does)
{
    std::mt19937_64 random(7);
    char text[128];
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 10; ++i) {
        std::string number;
        if (i % 2 == 0) {
            // Printed extended values, with fewer digits than they need or more.
            const int exponent = static_cast<int>(random() % 32767);
            const std::uint64_t significand = exponent == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
            std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(random() % 26),
                          LongDoubleFromBits(static_cast<std::uint16_t>(exponent), significand));
            number = text;
        } else {
            // Random digits, a point somewhere, an exponent near the edges of the range or of double's.
            const int length = 1 + static_cast<int>(random() % 30);
            for (int d = 0; d < length; ++d)
                number += static_cast<char>('0' + random() % 10);
            number.insert(random() % (number.size() + 1), ".");
            const int spans[] = {30, 350, 5000};
            const int span = spans[random() % 3];
            number += "e" + std::to_string(static_cast<int>(random() % (2 * span + 1)) - span);
        }
        const ExtendedReal expected = BitsOf(std::strtold(number.c_str(), nullptr));
        const ExtendedReal actual = Convert(number);
        if (Hex(actual) != Hex(expected)) {
            ++mismatches;
            ADD_FAILURE() << number << ": " << Hex(actual) << " instead of " << Hex(expected);
        }
    }
}

// printf's digits and exponent of "%.{n-1}Le".
RoundedDecimal PrintedDigits(long double value, int significantDigits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, value);
    RoundedDecimal printed;
    std::string digits;
    const char* p = text;
    if (*p == '-') {
        printed.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    printed.digits = std::stoull(digits);
    printed.exponent = std::atoi(p + 1);
    return printed;
}

void ExpectDigitsAsPrinted(ExtendedReal bits, int significantDigits)
{
    const RoundedDecimal expected = PrintedDigits(ToLongDouble(bits), significantDigits);
    const RoundedDecimal actual = ExtendedToDecimal(bits, significantDigits);
    EXPECT_TRUE(actual.negative == expected.negative && actual.digits == expected.digits &&
                actual.exponent == expected.exponent)
        << Hex(bits) << " to " << significantDigits << " digits: " << actual.digits << "e" << actual.exponent
        << " instead of " << expected.digits << "e" << expected.exponent;
}

TEST(ExtendedToDecimal, HardCasesAsPrintfPrintsThem)
{
    const long double cases[] = {
        1,
        -1,
        0.5L,
        0.1L,
        0.3,
        259.0L / 900,
        2.0 / 3,
        999999999999999.5L,
        999999999999999.4L,
        99999999999999.95L,
        9.999999999999995e-6L,
        1e15L,
        1e-5L,
        4.9406564584124654e-324L,
        1.7976931348623157e308L,
        std::numeric_limits<long double>::denorm_min(),
        std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::max(),
        // Ties: exact halves at the 16th digit round to an even 15th digit.
        1000000000000005.0L,
        1000000000000015.0L,
        1000000000000025.0L,
        12345678901234550.0L,
        12345678901234650.0L,
        9999999999999995.0L,
        1234567890123455000.0L,
        18446744073709551615.0L,
    };
    for (long double value : cases)
        for (int digits : {15, 1, 17, 18})
            ExpectDigitsAsPrinted(BitsOf(value), digits);
}

TEST(ExtendedToDecimal, RandomValuesAsPrintfPrintsThem)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const std::uint16_t exponent = static_cast<std::uint16_t>(random() % 32767 | (random() % 2) << 15);
        const std::uint64_t significand =
            (exponent & extended_format::ExponentMask) == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
        if (significand == 0)
            continue;
        ExpectDigitsAsPrinted(ExtendedReal::FromBits(exponent, significand), i % 4 == 0 ? 18 : 15);
        if (HasFailure())
            break;
    }
}

}  // namespace
