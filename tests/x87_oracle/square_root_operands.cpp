#include "square_root_operands.h"

#include <bit>

namespace {

constexpr std::uint64_t kFractionMask = (1ull << 52) - 1;
constexpr std::uint64_t kIntegerBit = 1ull << 52;

__extension__ typedef unsigned __int128 Uint128;

int BitLength(Uint128 v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

}  // namespace

// Every random draw is a statement of its own, so that every compiler draws
// them in the same order and a seed gives the same operands everywhere.
std::uint64_t SquareRootOperands::Fraction()
{
    switch (Below(5)) {
    case 0:
        return 0;
    case 1:
        return kFractionMask;
    case 2: {  // one or two bits
        const std::uint64_t first = 1ull << Below(52);
        return Below(2) ? first | (1ull << Below(52)) : first;
    }
    case 3: {  // a run of zeros or ones at the bottom
        const std::uint64_t run = (1ull << Below(52)) - 1;
        const std::uint64_t top = Bits() & kFractionMask & ~run;
        return Below(2) ? top | run : top;
    }
    default:
        return Bits() & kFractionMask;
    }
}

std::uint64_t SquareRootOperands::FieldWithParity(std::uint64_t parity)
{
    std::uint64_t field = 1 + Below(2046);
    if ((field & 1) != parity)
        field += field < 2046 ? 1 : -1;
    return field;
}

// The square of a root of up to 54 bits, cut to its top 53 bits and moved by
// up to two units of the last place, with an exponent that keeps its root
// next to the given root times a power of two: an even power scales the square.
std::uint64_t SquareRootOperands::NearSquareOf(std::uint64_t root)
{
    const Uint128 square = static_cast<Uint128>(root) * root;
    const int length = BitLength(square);
    std::uint64_t significand = static_cast<std::uint64_t>(square >> (length - 53));
    const std::uint64_t moved = significand + Below(5) - 2;
    if (moved >= kIntegerBit && moved < 2 * kIntegerBit)
        significand = moved;
    // value = significand · 2^(field − 1075) ≈ square · 2^(field − 1075 − (length − 53)).
    const std::uint64_t field = FieldWithParity(static_cast<std::uint64_t>(length) & 1);
    return (field << 52) | (significand & kFractionMask);
}

// x · 2^d = h² − r exactly, for an odd h of 54 bits (a midpoint between two
// doubles of 53) and a small r: the root of x · 2^d lies r/(2h) below h, within
// r · 2^-55 of an ulp of the midpoint; with h² + r it lies as far above. Such
// an h is a square root of ±r modulo 2^d, which exists for ±r ≡ 1 mod 8 and is
// lifted a bit at a time; of its four values, those of 54 bits whose square
// has d + 53 bits serve.
std::uint64_t SquareRootOperands::HardMidpoint()
{
    for (;;) {
        const bool above = Below(2);
        const unsigned length = 3 + Below(38);
        const std::uint64_t r = ((Bits() >> (64 - length)) & ~7ull) | (above ? 7 : 1);  // below 2^40
        const int d = 54 + static_cast<int>(Below(2));
        const Uint128 modulus = static_cast<Uint128>(1) << d, half = modulus >> 1;
        const Uint128 target = above ? modulus - r : static_cast<Uint128>(r);  // ≡ 1 mod 8
        Uint128 h = 1;
        for (int k = 3; k < d; ++k)
            if ((((h * h) - target) >> k) & 1)
                h += static_cast<Uint128>(1) << (k - 1);
        Uint128 fitting[4];
        unsigned count = 0;
        for (const Uint128 root : {h, h + half, modulus - h, half - h})
            if (BitLength(root) == 54 && BitLength(root * root) == d + 53)
                fitting[count++] = root;
        if (count == 0)
            continue;
        const Uint128 root = fitting[Below(count)];
        const Uint128 exact = above ? root * root + r : root * root - r;
        const std::uint64_t significand = static_cast<std::uint64_t>(exact >> d);
        // value = significand · 2^(field − 1075) = exact · 2^(field − 1075 − d).
        const std::uint64_t field = FieldWithParity(static_cast<std::uint64_t>(d + 1) & 1);
        return (field << 52) | (significand & kFractionMask);
    }
}

std::uint64_t SquareRootOperands::Next(Kind kind)
{
    switch (kind) {
    case Kind::AnyBits:
        return Bits();
    case Kind::AnyPositive: {
        const std::uint64_t field = Below(2047);
        return (field << 52) | Fraction();
    }
    case Kind::Subnormal: {  // 1 to 52 significant bits
        const unsigned length = 1 + Below(52);
        return ((Bits() & kFractionMask) >> (52 - length)) | (1ull << (length - 1));
    }
    case Kind::EndsOfNormalRange: {
        const std::uint64_t field = Below(2) ? 1 + Below(3) : 2046 - Below(3);
        return (field << 52) | Fraction();
    }
    case Kind::ExactSquare: {  // the square of up to 26 bits is exact in 53
        const unsigned length = 1 + Below(26);
        const std::uint64_t root = (Bits() >> (64 - length)) | 1;
        const std::uint64_t square = root * root;
        const int shift = std::countl_zero(square) - 11;
        const std::uint64_t field = FieldWithParity(static_cast<std::uint64_t>(shift + 1) & 1);
        return (field << 52) | ((square << shift) & kFractionMask);
    }
    case Kind::NearSquare: {
        const std::uint64_t root = (Bits() >> 11) | kIntegerBit;
        return NearSquareOf(root);
    }
    case Kind::NearMidpointSquare: {
        const std::uint64_t midpoint = (Bits() >> 10) | (1ull << 53) | 1;
        return NearSquareOf(midpoint);
    }
    default:
        return HardMidpoint();
    }
}
