#include <cfenv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "double_bits.h"
#include "numeric/square_root.h"

// Exact values and the special operands, on every CPU; the x86-64 tests
// labelled oracle compare with the hardware's sqrtsd on millions more.

namespace {

TEST(SquareRoot, GivesTheCorrectlyRoundedRootOfExactValues)
{
    const struct {
        double operand, root;
    } cases[] = {
        {4, 2},
        {1, 1},
        {0.25, 0.5},
        {9, 3},
        {0x1.0p+1000, 0x1.0p+500},
        {0x1.0p-1000, 0x1.0p-500},
        {2, 0x1.6a09e667f3bcdp+0},                          // rounded down
        {3, 0x1.bb67ae8584caap+0},                          // rounded up
        {0x1.0000000000001p+0, 1},                          // the root lies just below the midpoint above 1
        {0x1.fffffffffffffp-1, 0x1.fffffffffffffp-1},       // ... and just below the one below 1
        {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+511},  // DBL_MAX
        {0x1.0p-1022, 0x1.0p-511},                          // the smallest normal
        {0x1.0p-1074, 0x1.0p-537},                          // the smallest subnormal
        {0x1.0p-1073, 0x1.6a09e667f3bcdp-537},              // a subnormal with an odd exponent
        {0x0.fffffffffffffp-1022, 0x1.fffffffffffffp-512},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BitsOf(SquareRoot(c.operand)), BitsOf(c.root)) << std::hexfloat << "sqrt(" << c.operand << ")";
}

TEST(SquareRoot, KeepsZerosAndInfinityAndGivesTheX86DefaultNaNForNegatives)
{
    const struct {
        std::uint64_t operand, root;
    } cases[] = {
        {0x0000000000000000, 0x0000000000000000},  // +0
        {0x8000000000000000, 0x8000000000000000},  // -0
        {0x7FF0000000000000, 0x7FF0000000000000},  // +inf
        {0xFFF0000000000000, 0xFFF8000000000000},  // -inf
        {0xBFF0000000000000, 0xFFF8000000000000},  // -1
        {0x8000000000000001, 0xFFF8000000000000},  // the negative subnormal nearest zero
        {0xFFEFFFFFFFFFFFFF, 0xFFF8000000000000},  // -DBL_MAX
        {0x7FF8000000000000, 0x7FF8000000000000},  // quiet NaNs come through unchanged
        {0xFFF8000000000123, 0xFFF8000000000123},
        {0x7FF0000000000001, 0x7FF8000000000001},  // signalling NaNs are quieted, sign and payload kept
        {0xFFF4000000000000, 0xFFFC000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BitsOf(SquareRoot(FromBits(c.operand))), c.root) << std::hex << "sqrt of " << c.operand;
}

// It reads no floating-point state: the results under every rounding mode
// are those under the default one.
TEST(SquareRoot, GivesTheSameBitsUnderEveryRoundingMode)
{
    std::mt19937_64 random(2024);
    std::vector<double> operands{2, 3, 0x1.0000000000001p+0, 0x1.0p-1073, 0x0.fffffffffffffp-1022};
    for (int i = 0; i < 10'000; ++i)
        operands.push_back(std::abs(FromBits(random())));
    std::vector<std::uint64_t> nearest;
    for (const double x : operands)
        nearest.push_back(BitsOf(SquareRoot(x)));

    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        int mismatches = 0;
        for (std::size_t i = 0; i < operands.size(); ++i)
            mismatches += BitsOf(SquareRoot(operands[i])) != nearest[i];
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(mismatches, 0) << "rounding mode " << mode;
    }
}

}  // namespace
