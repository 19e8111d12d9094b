#include "operand_generator.h"

#include <bit>
#include <cstring>
#include <iterator>

namespace {

constexpr std::uint64_t kIntegerBit = 1ull << 63;

const ExtendedReal kSpecials[] = {
    ExtendedReal::FromBits(0x0000, 0),                   // +0
    ExtendedReal::FromBits(0x8000, 0),                   // -0
    ExtendedReal::FromBits(0x7FFF, kIntegerBit),         // +inf
    ExtendedReal::FromBits(0xFFFF, kIntegerBit),         // -inf
    ExtendedReal::FromBits(0xFFFF, 0xC000000000000000),  // the default NaN
    ExtendedReal::FromBits(0x7FFF, 0xC000000000000000),
    ExtendedReal::FromBits(0x7FFF, 0xC000000000000001),  // quiet NaNs with payloads
    ExtendedReal::FromBits(0xFFFF, 0xC000000000000001),
    ExtendedReal::FromBits(0x7FFF, 0xE123456789ABCDEF),
    ExtendedReal::FromBits(0xFFFF, 0xFFFFFFFFFFFFFFFF),
    ExtendedReal::FromBits(0x7FFF, 0x8000000000000001),  // signalling NaNs
    ExtendedReal::FromBits(0xFFFF, 0x8000000000000001),
    ExtendedReal::FromBits(0x7FFF, 0xBFFFFFFFFFFFFFFF),
    ExtendedReal::FromBits(0xFFFF, 0xA000000000000000),
    ExtendedReal::FromBits(0x0000, 1),                   // smallest subnormal
    ExtendedReal::FromBits(0x8000, 0x7FFFFFFFFFFFFFFF),  // largest subnormal
    ExtendedReal::FromBits(0x0001, kIntegerBit),         // smallest normal
    ExtendedReal::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF),  // largest finite
    ExtendedReal::FromBits(0xFFFE, kIntegerBit),
    ExtendedReal::FromBits(0x3FFF, kIntegerBit),         // 1
    ExtendedReal::FromBits(0xBFFF, kIntegerBit),         // -1
    ExtendedReal::FromBits(0x3FFF, 0xFFFFFFFFFFFFFFFF),  // just below 2
    ExtendedReal::FromBits(0x401D, 0xFFFFFFFF00000000),  // 2^31 - 0.5
    ExtendedReal::FromBits(0x401E, kIntegerBit),         // 2^31
    ExtendedReal::FromBits(0xC01E, kIntegerBit),         // -2^31
    ExtendedReal::FromBits(0x401E, 0x8000000100000000),  // 2^31 + 1
    ExtendedReal::FromBits(0xC01E, 0x8000000080000000),  // -2^31 - 0.5
    ExtendedReal::FromBits(0xC01E, 0x80000000FFFFFFFF),  // just above -2^31 - 1
};

}  // namespace

ExtendedReal OperandGenerator::Make(bool negative, std::int32_t exponent, std::uint64_t significand)
{
    if (exponent < 0)
        exponent = 0;
    if (exponent > 0x7FFE)
        exponent = 0x7FFE;
    if (exponent == 0)
        significand >>= 1 + Below(63);  // a subnormal: the integer bit clear
    else
        significand |= kIntegerBit;
    return ExtendedReal::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
}

// Random bits, or patterns that put the exact result on or next to a
// rounding boundary: few bits set, long runs of ones or zeros.
std::uint64_t OperandGenerator::Significand()
{
    switch (Below(6)) {
    case 0:
    case 1:
        return Bits();
    case 2:  // a power of two, or a few bits
        return Below(3) ? kIntegerBit | (1ull << Below(64)) | (1ull << Below(64)) : kIntegerBit;
    case 3:  // all ones, or ones down to some position
        return ~0ull << (Below(2) ? 0 : Below(64));
    case 4:  // a random top, then a run of ones or zeros at the bottom
    {
        const unsigned run = 1 + Below(40);
        const std::uint64_t top = Bits() & (~0ull << run);
        return Below(2) ? top | ((1ull << run) - 1) : top;
    }
    default:  // ones except a few
        return ~((1ull << Below(64)) | (1ull << Below(64)));
    }
}

ExtendedReal OperandGenerator::Special() { return kSpecials[Below(std::size(kSpecials))]; }

ExtendedReal OperandGenerator::Next()
{
    const bool negative = Below(2);
    switch (Below(10)) {
    case 0:
        return Special();
    case 1:
    case 2:  // anywhere in the range
        return Make(negative, static_cast<std::int32_t>(Below(0x7FFF)), Significand());
    case 3:  // near the bottom or the top of it
        return Make(negative,
                    Below(2) ? static_cast<std::int32_t>(Below(140)) : 0x7FFE - static_cast<std::int32_t>(Below(140)),
                    Significand());
    case 4:  // what the program meets: a double
        return ExtendedReal(NextDouble());
    default:  // near 1
        return Make(negative, 0x3FFF - 80 + static_cast<std::int32_t>(Below(161)), Significand());
    }
}

ExtendedReal OperandGenerator::NextNear(std::int32_t low, std::int32_t high)
{
    if (Below(16) == 0)
        return Special();
    const std::int32_t exponent =
        0x3FFF + low + static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(high - low + 1)));
    return Make(Below(2), exponent, Significand());
}

double OperandGenerator::NextDouble()
{
    std::uint64_t bits = Bits();
    switch (Below(4)) {
    case 0:  // anywhere, NaNs and subnormals included
        break;
    case 1:  // subnormal or nearly
        bits &= 0x801FFFFFFFFFFFFFull;
        break;
    case 2:  // a double's patterns near 1
        bits = (bits & 0x8000000000000000ull) | (static_cast<std::uint64_t>(1023 - 40 + Below(81)) << 52) |
               (Significand() >> 12);
        break;
    default:  // near the top of the range, infinities and NaNs
        bits |= 0x7FE0000000000000ull;
        break;
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::pair<ExtendedReal, ExtendedReal> OperandGenerator::NextPair(Relation relation)
{
    const ExtendedReal a = Next();
    if (Below(4) == 0)
        return {a, Next()};
    const std::int32_t ea = a.SignAndExponent() & 0x7FFF;
    if (ea == 0 || ea == 0x7FFF)
        return {a, Next()};
    const bool negative = Below(2);
    // Exponent differences around the significand's width matter most.
    static const std::int32_t kDifferences[] = {0, 0, 1, 1, 2, 3, 31, 32, 33, 62, 63, 64, 64, 65, 65, 66, 67, 127, 128};
    const std::int32_t difference =
        Below(3) ? kDifferences[Below(std::size(kDifferences))] : static_cast<std::int32_t>(Below(200));
    const std::int32_t signedDifference = Below(2) ? difference : -difference;
    switch (relation) {
    case Relation::Sum:
        if (Below(4) == 0) {  // nearly equal magnitudes: cancellation
            const std::uint64_t nudge = Bits() >> (Below(64) | 1);
            return {a, Make(negative, ea, Below(2) ? a.Significand() + nudge : a.Significand() - nudge)};
        }
        return {a, Make(negative, ea + signedDifference, Significand())};
    case Relation::Product:  // results near underflow, 1 or overflow
    {
        if (Below(8) == 0) {  // a product just below a power of two: rounding may carry
            __extension__ typedef unsigned __int128 Uint128;
            const std::uint64_t partner = static_cast<std::uint64_t>((~Uint128(0) >> 1) / a.Significand());
            return {a, Make(negative, 0x3FFF + static_cast<std::int32_t>(Below(3)) - 1, partner)};
        }
        static const std::int32_t kTargets[] = {0, 0x3FFF, 0x7FFE};
        const std::int32_t target = kTargets[Below(3)] + signedDifference;
        return {a, Make(negative, target - ea + 0x3FFF, Significand())};
    }
    default: {
        static const std::int32_t kTargets[] = {0, 0x3FFF, 0x7FFE};
        const std::int32_t target = kTargets[Below(3)] + signedDifference;
        return {a, Make(negative, ea - target + 0x3FFF, Significand())};
    }
    }
}

std::vector<std::pair<ExtendedReal, ExtendedReal>> OperandGenerator::EdgePairs(Relation relation)
{
    static const std::uint64_t kPatterns[] = {
        kIntegerBit,        kIntegerBit | 1,    kIntegerBit | 2,    kIntegerBit | 3,
        0xC000000000000000, 0xC000000000000001, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE,
        0x8000000000000400, 0x80000000000007FF, 0x8000000000000C00, 0xAAAAAAAAAAAAAAAB,
    };
    std::vector<std::pair<ExtendedReal, ExtendedReal>> pairs;
    auto add = [&pairs](std::int32_t ea, std::uint64_t sa, std::int32_t eb, std::uint64_t sb) {
        if (ea < 1 || ea > 0x7FFE || eb < 1 || eb > 0x7FFE)
            return;
        for (int signs = 0; signs < 4; ++signs)
            pairs.push_back({ExtendedReal::FromBits(static_cast<std::uint16_t>((signs & 1 ? 0x8000 : 0) | ea), sa),
                             ExtendedReal::FromBits(static_cast<std::uint16_t>((signs & 2 ? 0x8000 : 0) | eb), sb)});
    };
    for (std::uint64_t sa : kPatterns) {
        for (std::uint64_t sb : kPatterns) {
            for (std::int32_t step = 0; step <= 130; ++step) {
                switch (relation) {
                case Relation::Sum:  // in the middle, and where results turn subnormal
                    add(0x3FFF, sa, 0x3FFF - step, sb);
                    add(1 + step, sa, 1, sb);
                    break;
                case Relation::Product:  // results from below the subnormals up to overflow
                    add(0x3FFF, sa, 0x3FFF - 66 + step - 0x3FFF + 1, sb);
                    add(0x3FFF, sa, 0x3FFF + 0x3FFF - 2 - 65 + step, sb);
                    break;
                default:
                    add(0x3FFF, sa, 0x3FFF + 0x3FFF + 66 - step, sb);
                    add(0x3FFF, sa, 0x3FFF - 0x3FFF + 67 - step, sb);
                    break;
                }
            }
        }
    }
    return pairs;
}
