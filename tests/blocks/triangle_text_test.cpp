/*
 * Checks that ReadTriangle gets back from TriangleText the doubles that went in, with values taken
 * from the ends of the range, and that it refuses a line that is not exactly six numbers. Same
 * judges each pair of numbers in both tests. The first test switches the C library's locale for
 * the round trip and sets the previous one again at its end.
 */
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ios>
#include <limits>
#include <string>

#include "c_library_locale.h"
#include "triangle_text.h"

namespace {

using Limits = std::numeric_limits<double>;

// The same bits; for a NaN, a NaN of the same sign (the text has no payload).
::testing::AssertionResult Same(double expected, double actual)
{
    // Plain == would fail for two NaNs and take -0.0 for 0.0, so NaNs are compared by sign and
    // other values by their bits.
    const bool same = std::isnan(expected)
                          ? std::isnan(actual) && std::signbit(actual) == std::signbit(expected)
                          : std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

// The text must carry every bit, signs of zeros and NaNs included, and stay
// in the C notation under a locale whose decimal separator is a comma.
TEST(TriangleText, KeepsEveryBitUnderACommaLocale)
{
    if (!CommaLocaleOfTheCLibrary)
        GTEST_SKIP() << "this system's C library has no locale with a decimal comma";
    // Copied into a string because a later setlocale call may overwrite the text its result points
    // to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, CommaLocaleOfTheCLibrary), nullptr)
        << "the " << CommaLocaleOfTheCLibrary << " locale must be installed";
    const TriangleNumbers cases[] = {
        {0.1, -0.0, Limits::denorm_min(), -Limits::max(), Limits::min(), 1.0 / 3},
        {Limits::infinity(), -Limits::infinity(), -Limits::quiet_NaN(), Limits::quiet_NaN(), 0x1.fffffffffffffp-1023,
         -2.5e-310},
    };
    for (const TriangleNumbers& t : cases) {
        const std::string text = TriangleText(t);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(','), std::string::npos);
        const auto back = ReadTriangle(text);
        ASSERT_TRUE(back.has_value());
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(Same(t[i], (*back)[i])) << "number " << i;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(TriangleText, ReadsDecimalAndHexadecimalTextsAndRefusesAnythingElse)
{
    // Mixes leading, trailing and tab blanks with both notations: 0x1p-1074 is the smallest
    // subnormal, and 1E+2 is 100.
    const auto t = ReadTriangle("  0.5 -3e-2\t0x1p-1074 1E+2 -inf nan ");
    ASSERT_TRUE(t.has_value());
    const TriangleNumbers expected = {0.5, -0.03, Limits::denorm_min(), 100, -Limits::infinity(), Limits::quiet_NaN()};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Same(expected[i], (*t)[i])) << "number " << i;

    // In the last text the number read is "0", and the comma after it is no blank, so the line is
    // refused.
    for (const char* bad : {"", "1 2 3 4 5", "1 2 3 4 5 6 7", "1 2 3 4 5 x", "1 2 3 4 5 6x", "0,5 1 2 3 4 5"})
        EXPECT_FALSE(ReadTriangle(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
