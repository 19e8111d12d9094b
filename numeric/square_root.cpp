#include "square_root.h"

#include <bit>
#include <cstdint>

namespace {

constexpr std::uint64_t kFractionMask = (1ull << 52) - 1;
constexpr std::uint64_t kQuietBit = 1ull << 51;
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;

// floor(sqrt(m · 2^54)) for m in [2^52, 2^54), a root in [2^53, 2^54), one
// bit at a time from the top; whether a remainder is left is the sticky bit.
// With root q decided down to bit b, the remainder R = m · 2^54 − q² is kept
// as R / b, below 2q + b < 2^56, so all of it fits in 64 bits: bit b belongs
// to the root when (q + b)² fits, that is when 2q + b <= R / b.
struct Root {
    std::uint64_t root;
    bool inexact;
};

Root SquareRootOfScaled(std::uint64_t m) noexcept
{
    std::uint64_t twiceRoot = 0, remainder = m << 1;  // R / 2^53 with R = m · 2^54
    for (std::uint64_t bit = 1ull << 53; bit != 0; bit >>= 1) {
        const std::uint64_t trial = twiceRoot + bit;
        // Without a branch: whether the bit is taken is a coin toss.
        const std::uint64_t take = 0 - static_cast<std::uint64_t>(trial <= remainder);
        remainder -= trial & take;
        twiceRoot += (bit << 1) & take;
        remainder <<= 1;
    }
    return {twiceRoot >> 1, remainder != 0};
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
