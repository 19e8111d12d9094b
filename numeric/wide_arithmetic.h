#pragma once

#include <cstdint>

// 64x64 -> 128-bit products and 128/64-bit quotients for the extended real.
// Compilers with a 128-bit integer get it; the others (MSVC) get a version on
// 32-bit halves, which TRISECANT_PORTABLE_WIDE_ARITHMETIC forces so that it
// can be tested where the 128-bit integer exists. On x86-64 the quotient is
// one divq instruction (the 128-bit integer's division is a library call);
// TRISECANT_NO_X86_DIVIDE leaves it to the 128-bit integer, to test that path.

#if defined(__SIZEOF_INT128__) && !defined(TRISECANT_PORTABLE_WIDE_ARITHMETIC)
#define TRISECANT_HAS_INT128 1
#if defined(__x86_64__) && !defined(TRISECANT_NO_X86_DIVIDE)
#define TRISECANT_X86_DIVIDE 1
#endif
#endif

namespace wide_arithmetic {

struct Product {
    std::uint64_t high;
    std::uint64_t low;
};

struct QuotientAndRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

#ifdef TRISECANT_HAS_INT128

__extension__ typedef unsigned __int128 Uint128;

inline Product Multiply(std::uint64_t a, std::uint64_t b)
{
    const Uint128 p = static_cast<Uint128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

// (high·2^64 + low) / divisor; needs high < divisor, so the quotient fits.
inline QuotientAndRemainder Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor)
{
#ifdef TRISECANT_X86_DIVIDE
    std::uint64_t q, r;
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(low), "d"(high), "rm"(divisor));
    return {q, r};
#else
    const Uint128 n = (static_cast<Uint128>(high) << 64) | low;
    const std::uint64_t q = static_cast<std::uint64_t>(n / divisor);
    return {q, low - q * divisor};
#endif
}

#else

inline Product Multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & mask)};
}

// Long division in base 2^32 with two quotient digits, each estimated from
// the divisor's top digit and corrected at most twice. The divisor must have
// its top bit set (the extended real's significands do) and exceed high.
inline QuotientAndRemainder Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor)
{
    const std::uint64_t base = 1ull << 32, mask = base - 1;
    const std::uint64_t v1 = divisor >> 32, v0 = divisor & mask;
    const std::uint64_t u1 = low >> 32, u0 = low & mask;

    std::uint64_t q1 = high / v1;
    std::uint64_t rest = high - q1 * v1;
    while (q1 >= base || q1 * v0 > ((rest << 32) | u1)) {
        --q1;
        rest += v1;
        if (rest >= base)
            break;
    }
    const std::uint64_t middle = (high << 32) + u1 - q1 * divisor;  // < divisor, mod 2^64

    std::uint64_t q0 = middle / v1;
    rest = middle - q0 * v1;
    while (q0 >= base || q0 * v0 > ((rest << 32) | u0)) {
        --q0;
        rest += v1;
        if (rest >= base)
            break;
    }
    return {(q1 << 32) + q0, (middle << 32) + u0 - q0 * divisor};
}

#endif

}  // namespace wide_arithmetic
