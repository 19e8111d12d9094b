#include "square_root.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "wide_arithmetic.h"

namespace {

constexpr std::uint64_t kFractionMask = (1ull << 52) - 1;
constexpr std::uint64_t kQuietBit = 1ull << 51;
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;

// floor(sqrt(m · 2^54)) for m in [2^52, 2^54), a root in [2^53, 2^54), and
// whether a remainder is left (the sticky bit). The C library's root of m (m
// is exact as a double: its lowest bit is clear when it needs 54) is only a
// guess; exact 128-bit squares then move it to the answer, so the library
// and the rounding mode decide how many steps that takes, never the result.
// A correctly rounded guess is within a unit or two, one or two steps.
struct Root {
    std::uint64_t root;
    bool inexact;
};

// Whether q² > N, with N = high · 2^64 + low.
bool SquareExceeds(std::uint64_t q, std::uint64_t high, std::uint64_t low) noexcept
{
    const auto [h, l] = wide_arithmetic::Multiply(q, q);
    return h > high || (h == high && l > low);
}

Root SquareRootOfScaled(std::uint64_t m) noexcept
{
    const std::uint64_t high = m >> 10, low = m << 54;  // N = m · 2^54
    std::uint64_t q = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m)) * 0x1p27);
    while (SquareExceeds(q, high, low))
        --q;
    while (!SquareExceeds(q + 1, high, low))
        ++q;
    const auto [h, l] = wide_arithmetic::Multiply(q, q);
    return {q, h != high || l != low};
}

}  // namespace

double SquareRoot(double x) noexcept
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const bool negative = (bits >> 63) != 0;
    const std::int32_t field = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kFractionMask;

    if (field == 0x7FF) {
        if (fraction != 0)
            return std::bit_cast<double>(bits | kQuietBit);
        return negative ? std::bit_cast<double>(kDefaultNaN) : x;
    }
    if ((bits << 1) == 0)
        return x;
    if (negative)
        return std::bit_cast<double>(kDefaultNaN);

    // x = m · 2^(exponent − 52) with m in [2^52, 2^53).
    std::uint64_t m;
    std::int32_t exponent;
    if (field == 0) {
        const int shift = std::countl_zero(fraction) - 11;
        m = fraction << shift;
        exponent = -1022 - shift;
    } else {
        m = fraction | (1ull << 52);
        exponent = field - 1023;
    }
    // An even exponent halves exactly: x = m · 2^(exponent − 52), m in [2^52, 2^54).
    if (exponent & 1) {
        m <<= 1;
        --exponent;
    }

    // sqrt(x) = sqrt(m · 2^54) · 2^(exponent/2 − 53): 53 bits and the round bit.
    const auto [root, inexact] = SquareRootOfScaled(m);
    std::uint64_t significand = root >> 1;
    const bool roundBit = (root & 1) != 0;
    significand += roundBit && (inexact || (significand & 1));
    // The significand's integer bit adds one to the exponent field, so a
    // carry to 2^53 moves into the exponent as it should. The result is
    // always normal: from 2^-537 to below 2^512.
    const std::uint64_t resultField = static_cast<std::uint64_t>(exponent / 2 + 1023 - 1);
    return std::bit_cast<double>((resultField << 52) + significand);
}
