/*
 * Checks ExtendedReal against expected results written as raw fields, without needing an x87 at
 * run time. Bits builds operands and expected values, and ExpectBits compares sign, exponent and
 * significand. The NaN and arithmetic tests compute their results while filling a table and then
 * compare them row by row. Further tests cover conversions, truncation, comparisons and operators
 * mixed with built-in types.
 */
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

#include "extended_real_printing.h"
#include "numeric/extended_real.h"

// Values the x87 gives, written out as bits, so that every target checks
// itself against them (on x86-64 the oracle tests compare far more).

namespace {

// The first argument holds the sign in bit 15 and the exponent, biased by 0x3FFF, below it. The
// significand shows its integer bit as bit 63, so 0x4000 with 0xC000000000000000 is 1.5 · 2 = 3.
constexpr ExtendedReal Bits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return ExtendedReal::FromBits(signAndExponent, significand);
}

static_assert(Bits(0x400A, 0x9C3FFFFFFFFFFDE4).SignAndExponent() == 0x400A);
static_assert(Bits(0x400A, 0x9C3FFFFFFFFFFDE4).Significand() == 0x9C3FFFFFFFFFFDE4);
// Negation must just flip bit 15, 0x400A to 0xC00A, even for a significand without its integer
// bit. As static_asserts, these lines also require FromBits, the accessors and unary minus to be
// constexpr.
static_assert((-Bits(0x400A, 1)).SignAndExponent() == 0xC00A);

// Works on the fields because == would reject a correct NaN and accept a zero of the wrong sign.
void ExpectBits(ExtendedReal actual, ExtendedReal expected)
{
    EXPECT_EQ(actual.SignAndExponent(), expected.SignAndExponent()) << ::testing::PrintToString(actual);
    EXPECT_EQ(actual.Significand(), expected.Significand()) << ::testing::PrintToString(actual);
}

std::uint64_t DoubleBits(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

const ExtendedReal one = Bits(0x3FFF, 0x8000000000000000);
const ExtendedReal quietSmall = Bits(0x7FFF, 0xC000000000000001);     // +NaN
const ExtendedReal quietLarge = Bits(0xFFFF, 0xC000000000000002);     // -NaN, larger payload
const ExtendedReal quietSmallNeg = Bits(0xFFFF, 0xC000000000000001);  // -NaN, same payload
// Bit 62 is clear, which makes a NaN signalling; quieting sets it and keeps the rest, so
// 0x8000000000000005 becomes 0xC000000000000005.
const ExtendedReal signalling = Bits(0x7FFF, 0x8000000000000005);
const ExtendedReal signallingLarge = Bits(0xFFFF, 0xA000000000000000);
const ExtendedReal defaultNaN = Bits(0xFFFF, 0xC000000000000000);
const ExtendedReal infinity = Bits(0x7FFF, 0x8000000000000000);

TEST(ExtendedRealNaNs, PropagateAsOnTheX87)
{
    // The rows pin down the order of the rules. Subtracting quietLarge must not negate it first,
    // or its sign would flip. In signallingLarge / quietSmall the kinds are compared before
    // quieting: quieted first, 0xA000000000000000 would become 0xE000000000000000 and win as the
    // larger.
    struct Case {
        ExtendedReal actual, expected;
        const char* what;
    } cases[] = {
        {quietSmall + one, quietSmall, "one NaN: it"},
        {one - quietLarge, quietLarge, "a - NaN keeps the NaN's sign"},
        {quietSmall + quietLarge, quietLarge, "two NaNs: the larger significand"},
        {quietLarge - quietSmall, quietLarge, "whichever comes first"},
        {quietSmall - quietSmallNeg, quietSmall, "equal significands: the positive one"},
        {quietSmallNeg * quietSmall, quietSmall, "in products too"},
        {signalling + one, Bits(0x7FFF, 0xC000000000000005), "a signalling NaN comes out quiet"},
        {signallingLarge / quietSmall, quietSmall, "a quiet NaN beats a signalling one"},
        {signalling + signallingLarge, Bits(0xFFFF, 0xE000000000000000), "two signalling: the larger, quieted"},
        {quietSmall * 0, quietSmall, "a NaN beats an invalid operation"},
        {ExtendedReal(0) / 0, defaultNaN, "0/0"},
        {infinity - infinity, defaultNaN, "inf - inf"},
        {infinity * 0, defaultNaN, "inf * 0"},
        {infinity / -infinity, defaultNaN, "inf / inf"},
        {-quietSmall, quietSmallNeg, "unary minus flips a NaN's sign"},
    };
    for (const auto& c : cases) {
        // ExpectBits reports its own source line, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        ExpectBits(c.actual, c.expected);
    }
}

TEST(ExtendedRealArithmetic, RoundsToNearestEvenOnceAcrossTheWholeRange)
{
    const ExtendedReal ulpOfOne = Bits(0x3FC0, 0x8000000000000000);  // 2^-63
    const ExtendedReal halfUlp = Bits(0x3FBF, 0x8000000000000000);
    // An exponent field of 0 scales like a field of 1, so this is 2^(1 - 16383 - 63) = 2^-16445.
    const ExtendedReal smallest = Bits(0x0000, 1);
    // Below 1 the spacing halves to 2^-64, so taking away slightly more than 2^-65 passes the
    // midpoint and gives 1 - 2^-64. If the low bit of the far smaller operand were lost in
    // alignment, this would look like a tie and give 1. Among the subnormals, 3 · 0.5 = 1.5 units
    // lies between 1 and 2 and goes to the even 2.
    struct Case {
        ExtendedReal actual, expected;
        const char* what;
    } cases[] = {
        {one + halfUlp, one, "a tie keeps the even neighbour"},
        {(one + ulpOfOne) + halfUlp, Bits(0x3FFF, 0x8000000000000002), "a tie rounds up to the even one"},
        {one - Bits(0x3FBE, 0x8000000000000001), Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF),
         "a power of two minus a bit more than a quarter ulp, 65 binades down"},
        {Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF) + halfUlp, Bits(0x4000, 0x8000000000000000), "a carry into the next binade"},
        {smallest * 0.5, Bits(0x0000, 0), "half the smallest subnormal: a tie to zero"},
        {Bits(0x0000, 3) * 0.5, Bits(0x0000, 2), "a subnormal tie"},
        {Bits(0x0000, 0x4000000000000000) * 2, Bits(0x0001, 0x8000000000000000), "up into the normal range"},
        {Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF) * 2, infinity, "overflow"},
        {Bits(0x8000, 0) + Bits(0x8000, 0), Bits(0x8000, 0), "-0 + -0"},
        {Bits(0x8000, 0) - 0, Bits(0x8000, 0), "-0 - 0"},
        {one - 1, Bits(0x0000, 0), "x - x is +0"},
        {ExtendedReal(1) / 5, Bits(0x3FFC, 0xCCCCCCCCCCCCCCCD), "1/5"},
        {ExtendedReal(-7) / 0, -infinity, "division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectBits(c.actual, c.expected);
    }
}

TEST(ExtendedRealConversions, FromDoubleIsExactAndToDoubleRoundsOnce)
{
    // The double's 53-bit significand 0x1999999999999A moves up 11 bits to 0xCCCCCCCCCCCCD000. The
    // error 0.1 already has as a double is kept.
    ExpectBits(ExtendedReal(0.1), Bits(0x3FFB, 0xCCCCCCCCCCCCD000));
    ExpectBits(ExtendedReal(std::numeric_limits<double>::denorm_min()), Bits(0x3BCD, 0x8000000000000000));
    ExpectBits(ExtendedReal(-0.0), Bits(0x8000, 0));
    double signallingDouble;
    const std::uint64_t signallingBits = 0x7FF0000000000001;
    // The bits are copied in, since arithmetic that produced the value would quiet it. Payload 1
    // moves up 11 bits to 0x800 and the quiet bit is added.
    std::memcpy(&signallingDouble, &signallingBits, sizeof signallingDouble);
    ExpectBits(ExtendedReal(signallingDouble), Bits(0x7FFF, 0xC000000000000800));
    ExpectBits(ExtendedReal(-2147483647 - 1), Bits(0xC01E, 0x8000000000000000));

    // Narrowing drops the low 11 bits and the payloads 2 and 5 with them. For the signalling NaN
    // the quiet bit must be set, or the empty fraction would read as infinity.
    EXPECT_EQ(DoubleBits(static_cast<double>(quietLarge)), 0xFFF8000000000000u);
    EXPECT_EQ(DoubleBits(static_cast<double>(signalling)), 0x7FF8000000000000u);
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x3FFF, 0x8000000000000400))), DoubleBits(1.0));  // tie, even
    // One double ulp is 0x800 here, so 0xC00 is 1.5 ulps, a tie between 1 and 2 that goes to the
    // even 2.
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x3FFF, 0x8000000000000C00))), DoubleBits(1.0) + 2);
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x3BCC, 0x8000000000000000))), 0u);  // 2^-1075: tie to 0
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x3BCC, 0xC000000000000000))), 1u);  // 3·2^-1076
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x3BCD, 0xC000000000000000))), 2u);  // 1.5·2^-1074
    // Exactly halfway between DBL_MAX and 2^1024, so the tie goes to infinity. The next row is one
    // unit nearer zero, with the sign reversed, and stays at -DBL_MAX.
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x43FE, 0xFFFFFFFFFFFFFC00))), 0x7FF0000000000000u);
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0xC3FE, 0xFFFFFFFFFFFFFBFF))), 0xFFEFFFFFFFFFFFFFu);
    EXPECT_EQ(DoubleBits(static_cast<double>(Bits(0x0000, 5))), 0u);
}

TEST(ExtendedRealConversions, TruncationTowardZeroWithinTheInt32Range)
{
    // The range is judged after truncation: values strictly between -2^31 - 1 and 2^31 convert,
    // and the rest, NaN and infinities included, give nullopt. With exponent 31,
    // 0x80000000FFFFFFFF is 2147483648 and a fraction, so its negative still fits.
    struct Case {
        ExtendedReal value;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {Bits(0x401D, 0xFFFFFFFF00000000), 2147483647},       // 2^31 - 0.5
        {Bits(0x401E, 0x8000000000000000), std::nullopt},     // 2^31
        {Bits(0xC01E, 0x80000000FFFFFFFF), -2147483647 - 1},  // just above -2^31 - 1
        {Bits(0xC01E, 0x8000000100000000), std::nullopt},     // -2^31 - 1
        {Bits(0xBFFE, 0xFFFFFFFFFFFFFFFF), 0},                // just above -1
        {Bits(0xC000, 0xE000000000000000), -3},               // -3.5
        {Bits(0x8000, 0), 0},
        {quietSmall, std::nullopt},
        {-infinity, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.TruncateToInt32(), c.expected) << ::testing::PrintToString(c.value);
}

TEST(ExtendedRealComparisons, AreIEEEOrderedAndUnordered)
{
    const ExtendedReal zero = 0, negativeZero = -zero;
    EXPECT_TRUE(zero == negativeZero);
    EXPECT_FALSE(negativeZero < zero);
    EXPECT_TRUE(negativeZero <= zero && negativeZero >= zero);
    // The subnormals nearest zero on either side: the sign must decide, as their significands are
    // equal.
    EXPECT_TRUE(Bits(0x8000, 1) < Bits(0x0000, 1));
    EXPECT_TRUE(-infinity < Bits(0xFFFE, 0xFFFFFFFFFFFFFFFF));
    EXPECT_TRUE(Bits(0xBFFF, 0x8000000000000001) < -1);  // below -1 by an ulp
    for (ExtendedReal nan : {quietSmall, signalling, defaultNaN}) {
        EXPECT_FALSE(nan == nan);
        EXPECT_TRUE(nan != nan);
        // A NaN is unordered, so <= and >= must be computed on their own and not as the negation
        // of > and <. The last two terms put the int on the left.
        EXPECT_FALSE(nan < 1 || nan <= 1 || nan > 1 || nan >= 1 || 1 < nan || 1 >= nan);
        EXPECT_TRUE(nan.IsNaN());
        EXPECT_FALSE(nan.IsInfinite());
    }
    EXPECT_TRUE(infinity.IsInfinite() && !infinity.IsNaN() && (-infinity).SignBit());
}

TEST(ExtendedRealOperators, MixWithDoublesAndIntsAndCompoundAssignmentsAgree)
{
    const double b = 0.1;
    ExtendedReal x = ExtendedReal(3) * b;  // the double converts, the product is extended
    // The extended product of 3 and the double 0.1 needs at most 55 bits and is exact, while 3 * b
    // is rounded to 53, so the two differ.
    EXPECT_NE(x, 3 * b);
    x -= 0.3;
    x *= 2;
    x /= ExtendedReal(4);
    x += 1;
    // Repeats the steps above in the same grouping, since a different order could round
    // differently and change the last bits.
    ExpectBits(x, (((ExtendedReal(3) * b) - 0.3) * 2) / 4 + 1);
}

}  // namespace
