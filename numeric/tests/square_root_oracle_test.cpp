#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

#include "double_bits.h"
#include "numeric/square_root.h"
#include "x87_oracle/hardware_square_root.h"
#include "x87_oracle/square_root_operands.h"

// Our square root against the hardware's sqrtsd instruction, bit for bit: a
// table of edge values, every exponent with boundary fractions, and ten
// million operands of many kinds. TRISECANT_ORACLE_SEED replaces the fixed
// seed to try others.

namespace {

constexpr long kRandomOperands = 10'000'000;
constexpr int kFailuresShown = 10;

__extension__ typedef unsigned __int128 Uint128;

std::uint64_t Seed()
{
    const char* text = std::getenv("TRISECANT_ORACLE_SEED");
    return text ? std::strtoull(text, nullptr, 0) : 0x5C27'0A1E'5EED'2024ull;
}

std::string Hex(std::uint64_t bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

// Compares one operand's roots; counts the mismatches and shows the first few.
class Comparison {
public:
    ~Comparison() { EXPECT_EQ(mismatches_, 0) << "operands whose roots differ from sqrtsd's (seed " << Seed() << ")"; }

    // The hardware's root, for the caller's bookkeeping.
    double Check(std::uint64_t operand, const std::string& what = "")
    {
        const double x = FromBits(operand);
        const double hardware = hardware::Sqrtsd(x);
        const std::uint64_t ours = BitsOf(SquareRoot(x));
        if (ours != BitsOf(hardware) && ++mismatches_ <= kFailuresShown)
            ADD_FAILURE() << what << (what.empty() ? "" : ": ") << "sqrt of " << Hex(operand) << " (" << x << ") gives "
                          << Hex(ours) << ", sqrtsd " << Hex(BitsOf(hardware));
        return hardware;
    }

private:
    long mismatches_ = 0;
};

TEST(SquareRootAgainstSqrtsd, EdgeValuesGiveTheSameBits)
{
    const struct {
        const char* what;
        std::uint64_t bits;
    } cases[] = {
        {"+0", 0x0000000000000000},
        {"-0", 0x8000000000000000},
        {"+inf", 0x7FF0000000000000},
        {"-inf", 0xFFF0000000000000},
        {"the default NaN", 0xFFF8000000000000},
        {"positive quiet NaN", 0x7FF8000000000000},
        {"quiet NaN with a payload", 0x7FF8000000000001},
        {"negative quiet NaN with a payload", 0xFFFC0123456789AB},
        {"quiet NaN, all payload bits", 0x7FFFFFFFFFFFFFFF},
        {"signalling NaN, lowest payload", 0x7FF0000000000001},
        {"negative signalling NaN", 0xFFF0000000000001},
        {"signalling NaN, all payload bits", 0x7FF7FFFFFFFFFFFF},
        {"negative signalling NaN with a payload", 0xFFF4000000000000},
        {"-1", 0xBFF0000000000000},
        {"-DBL_TRUE_MIN", 0x8000000000000001},
        {"-DBL_MIN", 0x8010000000000000},
        {"-DBL_MAX", 0xFFEFFFFFFFFFFFFF},
        {"1", 0x3FF0000000000000},
        {"2", 0x4000000000000000},
        {"4", 0x4010000000000000},
        {"just above 1", 0x3FF0000000000001},
        {"just below 1", 0x3FEFFFFFFFFFFFFF},
        {"just below 4", 0x400FFFFFFFFFFFFF},
        {"DBL_MAX", 0x7FEFFFFFFFFFFFFF},
        {"DBL_MIN", 0x0010000000000000},
        {"just above DBL_MIN", 0x0010000000000001},
        {"DBL_TRUE_MIN", 0x0000000000000001},
        {"2 · DBL_TRUE_MIN", 0x0000000000000002},
        {"the largest subnormal", 0x000FFFFFFFFFFFFF},
        {"half the smallest normal", 0x0008000000000000},
    };
    Comparison comparison;
    for (const auto& c : cases)
        comparison.Check(c.bits, c.what);
}

TEST(SquareRootAgainstSqrtsd, EveryExponentWithBoundaryFractionsGivesTheSameBits)
{
    const std::uint64_t fractions[] = {0,
                                       1,
                                       2,
                                       3,
                                       0x000FFFFFFFFFFFFF,
                                       0x000FFFFFFFFFFFFE,
                                       0x0008000000000000,
                                       0x0008000000000001,
                                       0x0007FFFFFFFFFFFF,
                                       0x0005555555555555,
                                       0x000AAAAAAAAAAAAA,
                                       0x0006A09E667F3BCD};
    Comparison comparison;
    for (std::uint64_t sign = 0; sign < 2; ++sign)
        for (std::uint64_t field = 0; field < 2048; ++field)
            for (const std::uint64_t fraction : fractions)
                comparison.Check(sign << 63 | field << 52 | fraction);
}

// How the exact root of a positive finite operand lies against the double
// that sqrtsd gives, worked out in integers from the two alone.
struct Placement {
    long exact = 0, roundedUp = 0, roundedDown = 0, nearMidpoint = 0;
};

// The roots within 2^-16 of an ulp of a midpoint count as near it.
constexpr int kNearMidpointUlpsLog2 = 16;

void Place(std::uint64_t operand, double root, Placement& placement)
{
    // x = X · 2^(fx − 1075), root = S · 2^(fr − 1075), S of 53 bits, and the
    // midpoints (2S ± 1) · 2^(fr − 1076): compare X · 2^shift with 4S² and (2S ± 1)².
    const std::uint64_t rootBits = BitsOf(root);
    const std::int64_t fx = std::max<std::int64_t>(operand >> 52, 1), fr = rootBits >> 52;
    const std::uint64_t X = (operand & 0x000FFFFFFFFFFFFF) | (operand >> 52 ? 1ull << 52 : 0);
    const Uint128 S = (rootBits & 0x000FFFFFFFFFFFFF) | 1ull << 52;
    const std::int64_t shift = fx - 2 * fr + 1077;
    ASSERT_TRUE(shift >= 0 && shift < 128) << Hex(operand);
    const Uint128 scaled = static_cast<Uint128>(X) << shift, square = 4 * S * S;
    if (scaled == square) {
        ++placement.exact;
        return;
    }
    const bool up = scaled < square;
    (up ? placement.roundedUp : placement.roundedDown) += 1;
    if (up && S == 1ull << 52)
        return;  // the midpoint below lies a quarter of this ulp away
    const Uint128 midpoint = up ? 2 * S - 1 : 2 * S + 1;
    const Uint128 distance = up ? scaled - midpoint * midpoint : midpoint * midpoint - scaled;
    // The root lies about distance / (8S) ulps from the midpoint.
    if (distance < (8 * S) >> kNearMidpointUlpsLog2)
        ++placement.nearMidpoint;
}

TEST(SquareRootAgainstSqrtsd, TenMillionOperandsOfManyKindsGiveTheSameBits)
{
    SquareRootOperands operands(Seed());
    Comparison comparison;
    Placement placement;
    long subnormal = 0, nan = 0, negative = 0;
    for (long i = 0; i < kRandomOperands; ++i) {
        const std::uint64_t operand = operands.Next();
        const double root = comparison.Check(operand);
        const std::uint64_t field = (operand >> 52) & 0x7FF;
        if (field == 0x7FF) {
            nan += (operand << 12) != 0;
        } else if (operand >> 63) {
            negative += (operand << 1) != 0;
        } else if (operand != 0) {
            subnormal += field == 0;
            Place(operand, root, placement);
        }
    }
    std::cout << "  exact " << placement.exact << ", rounded up " << placement.roundedUp << ", rounded down "
              << placement.roundedDown << ", within 2^-" << kNearMidpointUlpsLog2 << " ulp of a midpoint "
              << placement.nearMidpoint << "; subnormal " << subnormal << ", NaN " << nan << ", negative " << negative
              << '\n';
    // The generator must reach every case, or the comparison proves little.
    EXPECT_GE(placement.exact, 100'000);
    EXPECT_GE(placement.roundedUp, 1'000'000);
    EXPECT_GE(placement.roundedDown, 1'000'000);
    EXPECT_GE(placement.nearMidpoint, 500'000);
    EXPECT_GE(subnormal, 500'000);
    EXPECT_GE(nan, 200);
    EXPECT_GE(negative, 100'000);
}

}  // namespace
