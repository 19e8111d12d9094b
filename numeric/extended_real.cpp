#include "extended_real.h"

#include <bit>
#include <cstring>

#include "extended_format.h"
#include "wide_arithmetic.h"

namespace {

using extended_format::Bias;
using extended_format::ExponentMask;
using extended_format::IntegerBit;
using extended_format::MaxExponent;
using extended_format::QuietBit;
using extended_format::SignMask;

// A finite nonzero value as sig · 2^(exponent - Bias - 63) with the top bit
// of sig set; a subnormal's exponent goes below 1 once normalised.
struct Unpacked {
    std::int32_t exponent;
    std::uint64_t sig;
};

std::uint16_t SignField(bool negative) { return negative ? SignMask : 0; }

ExtendedReal Zero(bool negative) { return ExtendedReal::FromBits(SignField(negative), 0); }

ExtendedReal Infinity(bool negative)
{
    return ExtendedReal::FromBits(static_cast<std::uint16_t>(SignField(negative) | MaxExponent), IntegerBit);
}

// The x87's "real indefinite", the result of every invalid operation.
constexpr ExtendedReal kDefaultNaN = ExtendedReal::FromBits(0xFFFF, 0xC000000000000000);

ExtendedReal Quieted(ExtendedReal nan)
{
    return ExtendedReal::FromBits(nan.SignAndExponent(), nan.Significand() | QuietBit);
}

bool IsZero(ExtendedReal v) { return (v.SignAndExponent() & ExponentMask) == 0 && v.Significand() == 0; }

bool IsSpecial(ExtendedReal v) { return (v.SignAndExponent() & ExponentMask) == MaxExponent; }

// For finite nonzero values only.
Unpacked Unpack(ExtendedReal v)
{
    const std::int32_t exponent = v.SignAndExponent() & ExponentMask;
    const std::uint64_t sig = v.Significand();
    if (exponent != 0)
        return {exponent, sig};
    const int shift = std::countl_zero(sig);
    return {1 - shift, sig << shift};
}

// At least one operand is a NaN. Of two, a quiet one beats a signalling one;
// otherwise the larger significand wins, and of equal ones the positive.
ExtendedReal PropagateNaN(ExtendedReal a, ExtendedReal b)
{
    if (!a.IsNaN())
        return Quieted(b);
    if (!b.IsNaN())
        return Quieted(a);
    const bool aQuiet = (a.Significand() & QuietBit) != 0, bQuiet = (b.Significand() & QuietBit) != 0;
    if (aQuiet != bQuiet)
        return aQuiet ? a : b;
    if (a.Significand() != b.Significand())
        return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(a.SignBit() ? b : a);
}

// Shifts the 128-bit sig:extra right by count >= 1; a 1 lost off the end
// sets the lowest bit ("sticky"), which is all the rounding needs of it.
inline void ShiftRightJamming(std::uint64_t& sig, std::uint64_t& extra, std::int32_t count)
{
    if (count < 64) [[likely]] {
        extra = (sig << (64 - count)) | (extra >> count) | ((extra << (64 - count)) != 0);
        sig >>= count;
    } else if (count == 64) {
        extra = sig | (extra != 0);
        sig = 0;
    } else if (count < 128) {
        extra = (sig >> (count - 64)) | (((sig << (128 - count)) | extra) != 0);
        sig = 0;
    } else {
        extra = (sig | extra) != 0;
        sig = 0;
    }
}

// As in the header's inline paths: above half, or at half with sig odd.
bool RoundsUp(std::uint64_t sig, std::uint64_t extra) { return extra > IntegerBit - (sig & 1); }

// The subnormal and overflowing results of RoundAndPack.
ExtendedReal RoundAndPackOutOfRange(bool negative, std::int32_t exponent, std::uint64_t sig, std::uint64_t extra)
{
    if (exponent >= MaxExponent)
        return Infinity(negative);
    ShiftRightJamming(sig, extra, 1 - exponent);
    sig += RoundsUp(sig, extra);
    // Rounding up into the integer bit gives the smallest normal number.
    const std::uint16_t field = (sig & IntegerBit) ? 1 : 0;
    return ExtendedReal::FromBits(static_cast<std::uint16_t>(SignField(negative) | field), sig);
}

// Rounds sig + extra/2^64 (sig normalised, exponent biased, possibly out of
// range) to nearest even: subnormal below exponent 1, infinity above the range.
inline ExtendedReal RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t sig, std::uint64_t extra)
{
    if (exponent <= 0 || exponent >= MaxExponent) [[unlikely]]
        return RoundAndPackOutOfRange(negative, exponent, sig, extra);
    if (RoundsUp(sig, extra) && ++sig == 0) {
        sig = IntegerBit;
        if (++exponent == MaxExponent)
            return Infinity(negative);
    }
    return ExtendedReal::FromBits(static_cast<std::uint16_t>(SignField(negative) | exponent), sig);
}

// |a| >= |b| by exponent.
ExtendedReal AddMagnitudes(bool negative, Unpacked a, Unpacked b)
{
    std::uint64_t bSig = b.sig, extra = 0;
    if (a.exponent != b.exponent)
        ShiftRightJamming(bSig, extra, a.exponent - b.exponent);
    std::uint64_t sig = a.sig + bSig;
    if (sig < a.sig) {
        extra = (extra >> 1) | (sig << 63) | (extra & 1);
        sig = (sig >> 1) | IntegerBit;
        ++a.exponent;
    }
    return RoundAndPack(negative, a.exponent, sig, extra);
}

// |a| > |b|. The jammed bit can only matter when the shift is at least 2, and
// then at most one leading bit cancels: it stays far below the rounding bit.
ExtendedReal SubtractMagnitudes(bool negative, Unpacked a, Unpacked b)
{
    std::uint64_t bSig = b.sig, bExtra = 0;
    if (a.exponent != b.exponent)
        ShiftRightJamming(bSig, bExtra, a.exponent - b.exponent);
    std::uint64_t extra = 0 - bExtra;
    std::uint64_t sig = a.sig - bSig - (bExtra != 0);
    std::int32_t exponent = a.exponent;
    if (sig == 0) {  // only for shifts of 0 or 1, which are exact
        sig = extra;
        extra = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(sig);
    if (shift != 0) {
        sig = (sig << shift) | (extra >> (64 - shift));
        extra <<= shift;
        exponent -= shift;
    }
    return RoundAndPack(negative, exponent, sig, extra);
}

ExtendedReal Add(ExtendedReal a, ExtendedReal b, bool subtract)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);  // before the sign flip: a - NaN keeps the NaN's sign
    const bool aNegative = a.SignBit();
    const bool bNegative = b.SignBit() != subtract;
    if (IsSpecial(a)) {
        if (IsSpecial(b) && aNegative != bNegative)
            return kDefaultNaN;
        return a;
    }
    if (IsSpecial(b))
        return Infinity(bNegative);
    if (IsZero(a)) {
        if (IsZero(b))
            return Zero(aNegative && bNegative);
        return ExtendedReal::FromBits(
            static_cast<std::uint16_t>(SignField(bNegative) | (b.SignAndExponent() & ExponentMask)), b.Significand());
    }
    if (IsZero(b))
        return a;

    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (aNegative == bNegative)
        return ua.exponent >= ub.exponent ? AddMagnitudes(aNegative, ua, ub) : AddMagnitudes(aNegative, ub, ua);
    if (ua.exponent > ub.exponent || (ua.exponent == ub.exponent && ua.sig > ub.sig))
        return SubtractMagnitudes(aNegative, ua, ub);
    if (ua.exponent == ub.exponent && ua.sig == ub.sig)
        return Zero(false);
    return SubtractMagnitudes(bNegative, ub, ua);
}

// The magnitude of a truncated value, if below 2^32.
std::optional<std::uint64_t> TruncatedMagnitude(ExtendedReal v)
{
    const std::int32_t exponent = (v.SignAndExponent() & ExponentMask) - Bias;
    if (exponent < 0)
        return 0;
    if (exponent > 31)
        return std::nullopt;
    return v.Significand() >> (63 - exponent);
}

// Orders finite and infinite magnitudes of canonical values.
bool MagnitudeLess(ExtendedReal a, ExtendedReal b)
{
    const std::uint16_t ea = a.SignAndExponent() & ExponentMask, eb = b.SignAndExponent() & ExponentMask;
    return ea != eb ? ea < eb : a.Significand() < b.Significand();
}

}  // namespace

ExtendedReal ExtendedReal::FromUnusualDouble(std::uint64_t bits) noexcept
{
    const std::uint16_t sign = SignField(bits >> 63);
    const std::int32_t exponent = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((1ull << 52) - 1);
    if (exponent == 0x7FF) {
        const std::uint64_t quiet = fraction != 0 ? QuietBit : 0;
        return FromBits(static_cast<std::uint16_t>(sign | MaxExponent), IntegerBit | (fraction << 11) | quiet);
    }
    if (fraction == 0)
        return FromBits(sign, 0);
    const int shift = std::countl_zero(fraction);  // a subnormal double is a normal extended real
    return FromBits(static_cast<std::uint16_t>(sign | (Bias - 1011 - shift)), fraction << shift);
}

ExtendedReal::ExtendedReal(int value) noexcept
{
    if (value == 0)
        return;
    const std::int64_t wide = value;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    signAndExponent_ = static_cast<std::uint16_t>(SignField(value < 0) | (Bias + 63 - shift));
}

double ExtendedReal::ToUnusualDouble() const noexcept
{
    const std::uint64_t sign = static_cast<std::uint64_t>(SignBit()) << 63;
    const std::int32_t field = Exponent();
    std::uint64_t bits;
    if (field == MaxExponent) {
        bits = sign | (0x7FFull << 52);
        if (IsNaN())
            bits |= (1ull << 51) | ((significand_ >> 11) & ((1ull << 52) - 1));
    } else if (field == 0) {
        bits = sign;  // zero, or a subnormal far below the double's range
    } else {
        const std::int32_t exponent = field - Bias;
        if (exponent > 1023) {
            bits = sign | (0x7FFull << 52);
        } else if (exponent >= -1022) {
            std::uint64_t kept = significand_ >> 11;
            const std::uint64_t rest = significand_ & 0x7FF;
            kept += rest > 0x400 || (rest == 0x400 && (kept & 1));
            // kept holds the hidden bit, so a carry out of it moves the exponent on.
            bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept;
            if ((bits >> 52) >= 0x7FF)
                bits = 0x7FFull << 52;
            bits |= sign;
        } else {
            const std::int32_t shift = 11 + (-1022 - exponent);
            std::uint64_t kept = 0;
            if (shift <= 64) {
                kept = shift == 64 ? 0 : significand_ >> shift;
                const std::uint64_t rest = shift == 64 ? significand_ : significand_ & ((1ull << shift) - 1);
                const std::uint64_t half = 1ull << (shift - 1);
                kept += rest > half || (rest == half && (kept & 1));
            }
            bits = sign | kept;  // a carry into bit 52 is the smallest normal
        }
    }
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::optional<std::int32_t> ExtendedReal::TruncateToInt32() const noexcept
{
    if (Exponent() == MaxExponent)
        return std::nullopt;
    const auto magnitude = TruncatedMagnitude(*this);
    if (!magnitude || *magnitude > (SignBit() ? 0x80000000u : 0x7FFFFFFFu))
        return std::nullopt;
    const std::int64_t m = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(SignBit() ? -m : m);
}

ExtendedReal ExtendedReal::Sum(ExtendedReal a, ExtendedReal b) noexcept { return Add(a, b, false); }

ExtendedReal ExtendedReal::Difference(ExtendedReal a, ExtendedReal b) noexcept { return Add(a, b, true); }

ExtendedReal ExtendedReal::Product(ExtendedReal a, ExtendedReal b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (IsSpecial(a) || IsSpecial(b))
        return IsZero(a) || IsZero(b) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a) || IsZero(b))
        return Zero(negative);
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    auto [high, low] = wide_arithmetic::Multiply(ua.sig, ub.sig);
    std::int32_t exponent = ua.exponent + ub.exponent - Bias + 1;
    if (!(high & IntegerBit)) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, high, low);
}

ExtendedReal ExtendedReal::Quotient(ExtendedReal a, ExtendedReal b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.SignBit() != b.SignBit();
    if (IsSpecial(a))
        return IsSpecial(b) ? kDefaultNaN : Infinity(negative);
    if (IsSpecial(b))
        return Zero(negative);
    if (IsZero(b))
        return IsZero(a) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a))
        return Zero(negative);
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    std::int32_t exponent = ua.exponent - ub.exponent + Bias;
    // The quotient's top bit must land in bit 63: halve a numerator that is
    // not below the divisor.
    std::uint64_t high = ua.sig, low = 0;
    if (high >= ub.sig) {
        low = high << 63;
        high >>= 1;
    } else {
        --exponent;
    }
    const auto [quotient, remainder] = wide_arithmetic::Divide(high, low, ub.sig);
    // Where the remainder lies against half the divisor is all the rounding
    // needs; a quotient of two 64-bit significands is never exactly halfway.
    std::uint64_t extra = 0;
    if (remainder != 0)
        extra = remainder < ub.sig - remainder ? 1 : IntegerBit | 1;
    return RoundAndPack(negative, exponent, quotient, extra);
}

bool operator==(ExtendedReal a, ExtendedReal b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    if (IsZero(a) && IsZero(b))
        return true;
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

bool operator<(ExtendedReal a, ExtendedReal b) noexcept
{
    if (a.IsNaN() || b.IsNaN() || (IsZero(a) && IsZero(b)))
        return false;
    if (a.SignBit() != b.SignBit())
        return a.SignBit();
    return a.SignBit() ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}

bool operator<=(ExtendedReal a, ExtendedReal b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    return !(b < a);
}
