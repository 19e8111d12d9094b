#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "output/result_number.h"

namespace {

std::string Formatted(double value)
{
    std::string text;
    AppendResultNumber(text, value);
    return text;
}

// What C's "%12.10f" gives in the "C" locale, the bytes the log always had.
// A NaN is printed with its sign, as glibc prints it, and not by the C
// library: mingw-w64's printf drops the sign of a negative NaN.
std::string Printed(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "        -nan" : "         nan";
    char text[400];
    std::snprintf(text, sizeof text, "%12.10f", value);
    return text;
}

using Limits = std::numeric_limits<double>;

TEST(ResultNumber, MatchesPrintfOnEdgeCases)
{
    const double values[] = {
        0,
        -0.0,
        1e-12,
        -1e-12,
        0.5,
        -2.5,
        25,
        2500,
        12345678.123456789,
        0x1p-11,  // 0.00048828125: a tie at the 11th digit, kept even (down)
        0x3p-11,  // 0.00146484375: a tie rounded to even (up)
        0.00000000005,
        0.000000000049999,
        9.99999999995,
        9.999999999949999,
        99.99999999995,
        0x1p53 + 1,
        1e22,
        1e23,
        1e300,
        Limits::max(),
        -Limits::max(),
        Limits::min(),
        Limits::denorm_min(),
        Limits::infinity(),
        -Limits::infinity(),
        Limits::quiet_NaN(),
        -Limits::quiet_NaN(),
    };
    for (const double value : values)
        EXPECT_EQ(Formatted(value), Printed(value)) << std::hexfloat << value;
}

TEST(ResultNumber, NonFiniteValuesAreRightAlignedWords)
{
    EXPECT_EQ(Formatted(Limits::infinity()), "         inf");
    EXPECT_EQ(Formatted(-Limits::infinity()), "        -inf");
    EXPECT_EQ(Formatted(Limits::quiet_NaN()), "         nan");
    EXPECT_EQ(Formatted(-Limits::quiet_NaN()), "        -nan");
    EXPECT_EQ(Formatted(-Limits::max()).size(), 321u);  // the longest text of all
}

// Random bit patterns cover every exponent; random values of moderate size
// and ratios of small integers to powers of two are where rounding ties and
// carries through many nines are found.
TEST(ResultNumber, MatchesPrintfOnARandomSweep)
{
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> exponent(-40, 40);
    std::uniform_int_distribution<std::int64_t> numerator(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    std::uniform_int_distribution<int> power(0, 60);
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        const double values[] = {
            std::bit_cast<double>(random()),
            std::copysign(std::pow(10.0, exponent(random)), static_cast<double>(random() & 1) - 0.5),
            std::ldexp(static_cast<double>(numerator(random)), -power(random)),
        };
        for (const double value : values)
            if (Formatted(value) != Printed(value) && ++mismatches <= 5)
                ADD_FAILURE() << std::hexfloat << value << ": " << Formatted(value) << " vs " << Printed(value);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
