/*
 * Checks the division of BigUnsigned against the compiler's own 128-bit integers, so it is built
 * only where those exist. Operands start as native values, are rebuilt as BigUnsigned, and the
 * quotient and remainder must both match the native ones. Fixed cases run first, then seeded
 * random ones.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

#include "numeric/big_unsigned.h"

#ifdef __SIZEOF_INT128__
namespace {

__extension__ typedef unsigned __int128 U128;

BigUnsigned Big(U128 value)
{
    BigUnsigned big;
    for (int shift = 96; shift >= 0; shift -= 32) {
        big.ShiftLeft(32);
        // The cast keeps only the low 32 bits, so each pass appends one limb: 2^32 + 5 appends 0,
        // 0, 1, then 5.
        big.MultiplyAdd(1, static_cast<std::uint32_t>(value >> shift));
    }
    return big;
}

U128 Limbs(std::uint32_t l3, std::uint32_t l2, std::uint32_t l1, std::uint32_t l0)
{
    // Widened before shifting, since a 32-bit operand cannot be shifted by 32 or more.
    return U128{l3} << 96 | U128{l2} << 64 | U128{l1} << 32 | l0;
}

void ExpectDivision(U128 numerator, U128 divisor)
{
    BigUnsigned remainder = Big(numerator);
    // The dividend is overwritten with the remainder, hence the name.
    const std::uint64_t quotient = remainder.DivideWithSmallQuotient(Big(divisor));
    EXPECT_EQ(quotient, static_cast<std::uint64_t>(numerator / divisor));
    EXPECT_EQ(Compare(remainder, Big(numerator % divisor)), 0);
}

TEST(BigUnsigned, DivisionWithAQuotientBelow2To64)
{
    // Divisors of one limb, of two, and of three where the first estimate of a
    // quotient digit is one too large and the divisor is added back.
    const std::pair<U128, U128> cases[] = {
        {Limbs(0, 0, 7, 5), 3},
        {Limbs(0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), 0xFFFFFFFF},
        {Limbs(0, 0, 0, 2), 3},
        {Limbs(0x7FFFFFFF, 0, 0x80000000, 0), Limbs(0, 0, 0x80000000, 1)},
        {Limbs(0x2520701a, 0x80000000, 0x00000002, 0x00000000), Limbs(0, 0x80000000, 0x00000000, 0xa6cba965)},
        {Limbs(0x80000001, 0xfffffffe, 0xfffffffe, 0xf9565651), Limbs(0, 0xffffffff, 0xfffffffe, 0x37699a3f)},
        {Limbs(0xfffffffe, 0x80000000, 0x00000001, 0x00000002), Limbs(0, 0x80000000, 0x80000001, 0x80000000)},
        {Limbs(0x7fffffff, 0x00000000, 0x00000002, 0x80000001), Limbs(0, 0xfffffffe, 0x00000000, 0xffffffff)},
    };
    for (const auto& [numerator, divisor] : cases)
        ExpectDivision(numerator, divisor);

    std::mt19937_64 random(5);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        // Shifting binds before the OR, so the divisor is odd and never zero.
        const U128 divisor = (U128{random()} << 64 | random()) >> (random() % 127) | 1;
        const U128 numerator = (U128{random()} << 64 | random()) >> (random() % 128);
        // Larger quotients would not fit the 64-bit result, so those pairs are skipped.
        if (numerator / divisor >> 64 == 0)
            ExpectDivision(numerator, divisor);
    }
}

}  // namespace
#endif
