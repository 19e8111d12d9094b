#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "extended_format.h"
#include "wide_arithmetic.h"

#ifdef __FAST_MATH__
#error "trisecant must not be built with -ffast-math: its results depend on exact IEEE arithmetic"
#endif

// A test build may compile the solver over a hardware type with this same
// interface; it defines TRISECANT_X87_ORACLE and supplies that type itself.
#ifndef TRISECANT_X87_ORACLE

// The 80-bit extended format of the x87, computed in software so that every
// CPU and compiler gives the same bits: a 64-bit significand with an explicit
// integer bit, a 15-bit exponent (bias 16383) with subnormals, signed zeros,
// infinities and NaNs. Every operation rounds to nearest, ties to even, once;
// NaNs propagate as the x87 propagates them, and an invalid operation gives
// its default NaN ffff:c000000000000000.
//
// Unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs (values with
// an integer bit that does not match the exponent) are not supported: no
// operation produces them, and FromBits must not be given them.
class ExtendedReal {
public:
    constexpr ExtendedReal() noexcept = default;  // +0
    // Exact; a signalling NaN is quieted, as a load does. Normal doubles, the
    // common case by far, are converted here, inline.
    ExtendedReal(double value) noexcept
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const std::uint32_t field = (bits >> 52) & 0x7FF;
        if (field - 1 < 0x7FE) {
            significand_ = (bits << 11) | extended_format::IntegerBit;
            signAndExponent_ = static_cast<std::uint16_t>(((bits >> 48) & extended_format::SignMask) |
                                                          (field - 1023 + extended_format::Bias));
        } else {
            *this = FromUnusualDouble(bits);
        }
    }
    ExtendedReal(int value) noexcept;  // exact

    // Sign in bit 15 and biased exponent in bits 0-14; the 64-bit significand.
    static constexpr ExtendedReal FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
    {
        return ExtendedReal(signAndExponent, significand);
    }
    constexpr std::uint16_t SignAndExponent() const noexcept { return signAndExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    // Rounds to nearest even: subnormal doubles, overflow to infinity; a NaN
    // keeps its sign and top significand bits and comes out quiet. Values in
    // the range of normal doubles, the common case by far, convert inline.
    explicit operator double() const noexcept
    {
        const std::int32_t exponent = Exponent() - extended_format::Bias;
        if (static_cast<std::uint32_t>(exponent + 1022) < 2046) {
            std::uint64_t kept = significand_ >> 11;
            kept += (significand_ & 0x7FF) + (kept & 1) > 0x400;
            // kept holds the hidden bit, so a carry out of it moves the exponent on.
            const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept;
            if ((bits >> 52) < 0x7FF)
                return std::bit_cast<double>(bits | (static_cast<std::uint64_t>(SignBit()) << 63));
        }
        return ToUnusualDouble();
    }

    // Toward zero; nothing for a NaN or a value outside the int32 range.
    std::optional<std::int32_t> TruncateToInt32() const noexcept;

    bool IsNaN() const noexcept { return Exponent() == extended_format::MaxExponent && (significand_ << 1) != 0; }
    bool IsInfinite() const noexcept { return Exponent() == extended_format::MaxExponent && (significand_ << 1) == 0; }
    bool SignBit() const noexcept { return (signAndExponent_ & extended_format::SignMask) != 0; }

    // Hidden friends, not templates: a double or int operand converts implicitly.
    // The common cases run inline; the rest in Sum, Difference and Product.
    friend ExtendedReal operator+(ExtendedReal a, ExtendedReal b) noexcept
    {
        ExtendedReal result;
        return AddNormals(a, b, 0, result) ? result : Sum(a, b);
    }
    friend ExtendedReal operator-(ExtendedReal a, ExtendedReal b) noexcept
    {
        ExtendedReal result;
        return AddNormals(a, b, extended_format::SignMask, result) ? result : Difference(a, b);
    }
    friend ExtendedReal operator*(ExtendedReal a, ExtendedReal b) noexcept
    {
        ExtendedReal result;
        return MultiplyNormals(a, b, result) ? result : Product(a, b);
    }
    friend ExtendedReal operator/(ExtendedReal a, ExtendedReal b) noexcept
    {
        ExtendedReal result;
        return DivideNormals(a, b, result) ? result : Quotient(a, b);
    }
    // An exact sign flip, NaNs included.
    friend constexpr ExtendedReal operator-(ExtendedReal a) noexcept
    {
        return ExtendedReal(static_cast<std::uint16_t>(a.signAndExponent_ ^ extended_format::SignMask), a.significand_);
    }

    ExtendedReal& operator+=(ExtendedReal b) noexcept { return *this = *this + b; }
    ExtendedReal& operator-=(ExtendedReal b) noexcept { return *this = *this - b; }
    ExtendedReal& operator*=(ExtendedReal b) noexcept { return *this = *this * b; }
    ExtendedReal& operator/=(ExtendedReal b) noexcept { return *this = *this / b; }

    // IEEE comparisons: -0 equals +0; with a NaN only != holds.
    friend bool operator==(ExtendedReal a, ExtendedReal b) noexcept;
    friend bool operator!=(ExtendedReal a, ExtendedReal b) noexcept { return !(a == b); }
    friend bool operator<(ExtendedReal a, ExtendedReal b) noexcept;
    friend bool operator>(ExtendedReal a, ExtendedReal b) noexcept { return b < a; }
    friend bool operator<=(ExtendedReal a, ExtendedReal b) noexcept;
    friend bool operator>=(ExtendedReal a, ExtendedReal b) noexcept { return b <= a; }

private:
    constexpr ExtendedReal(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
        : significand_(significand), signAndExponent_(signAndExponent)
    {}
    constexpr std::uint16_t Exponent() const noexcept { return signAndExponent_ & extended_format::ExponentMask; }
    // Zeros, subnormals, infinities and NaNs.
    static ExtendedReal FromUnusualDouble(std::uint64_t bits) noexcept;

    // Every case of the operations, in extended_real.cpp.
    static ExtendedReal Sum(ExtendedReal a, ExtendedReal b) noexcept;
    static ExtendedReal Difference(ExtendedReal a, ExtendedReal b) noexcept;
    static ExtendedReal Product(ExtendedReal a, ExtendedReal b) noexcept;
    static ExtendedReal Quotient(ExtendedReal a, ExtendedReal b) noexcept;
    // Values outside the range of normal doubles, and those that round out of it.
    double ToUnusualDouble() const noexcept;

    static constexpr bool IsNormal(std::uint16_t signAndExponent) noexcept
    {
        return static_cast<std::uint32_t>(signAndExponent & extended_format::ExponentMask) - 1 <
               extended_format::MaxExponent - 1;
    }
    // Whether sig + extra/2^64 rounds up to nearest even: above half, or at
    // half with sig odd.
    static constexpr bool RoundsUp(std::uint64_t sig, std::uint64_t extra) noexcept
    {
        return extra > extended_format::IntegerBit - (sig & 1);
    }
    static ExtendedReal Normal(std::uint16_t sign, std::int32_t exponent, std::uint64_t sig) noexcept
    {
        return ExtendedReal(static_cast<std::uint16_t>(sign | exponent), sig);
    }

    // The common case of + and -: normal operands whose exponents differ by
    // less than 64 (the shifted significand is exact in 128 bits) and a normal
    // result. Anything else returns false and is left to Sum or Difference.
    // Carries and rounding go without branches: whether they happen is a coin
    // toss, and a mispredicted branch costs more than the arithmetic.
    static bool AddNormals(ExtendedReal a, ExtendedReal b, std::uint16_t flipB, ExtendedReal& result) noexcept
    {
        const std::uint16_t ha0 = a.signAndExponent_, hb0 = static_cast<std::uint16_t>(b.signAndExponent_ ^ flipB);
        if (!IsNormal(ha0) || !IsNormal(hb0))
            return false;
        const std::int32_t ea0 = ha0 & extended_format::ExponentMask, eb0 = hb0 & extended_format::ExponentMask;
        const std::uint64_t sa0 = a.significand_, sb0 = b.significand_;
        // The larger magnitude first, chosen by masks (all ones in swap when
        // that is b): which one it is, is a coin toss.
        const std::uint64_t swap = 0 - static_cast<std::uint64_t>((ea0 < eb0) | ((ea0 == eb0) & (sa0 < sb0)));
        const std::uint64_t swapped = (sa0 ^ sb0) & swap;
        const std::uint64_t sa = sa0 ^ swapped, sb = sb0 ^ swapped;
        const std::uint32_t h = ha0 ^ ((ha0 ^ hb0) & static_cast<std::uint32_t>(swap));
        const std::uint16_t sign = static_cast<std::uint16_t>(h & extended_format::SignMask);
        const std::int32_t ea = static_cast<std::int32_t>(h & extended_format::ExponentMask);
        const std::int32_t flip = static_cast<std::int32_t>(swap), d = ((ea0 - eb0) ^ flip) - flip;
        if (d >= 64)
            return false;
        const std::uint64_t shifted = sb >> d, dropped = (sb << (63 - d)) << 1;
        std::uint64_t sig, extra;
        std::int32_t exponent;
        if (((ha0 ^ hb0) & extended_format::SignMask) == 0) {
            const std::uint64_t sum = sa + shifted;
            const std::uint64_t carry = sum < sa;  // then one place right, the lost bit kept as sticky
            extra = (dropped >> carry) | ((sum << 63) & (0 - carry)) | (dropped & carry);
            sig = (sum >> carry) | (carry << 63);
            exponent = ea + static_cast<std::int32_t>(carry);
        } else {
            const std::uint64_t difference = sa - shifted - (dropped != 0);
            if (difference == 0)
                return false;
            const int shift = std::countl_zero(difference);
            const std::uint64_t rest = 0 - dropped;
            sig = (difference << shift) | ((rest >> 1) >> (63 - shift));
            extra = rest << shift;
            exponent = ea - shift;
        }
        const bool up = RoundsUp(sig, extra);
        sig += up;
        if (sig == 0) [[unlikely]] {
            sig = extended_format::IntegerBit;
            ++exponent;
        }
        if (static_cast<std::uint32_t>(exponent) - 1 >= extended_format::MaxExponent - 1)
            return false;
        result = Normal(sign, exponent, sig);
        return true;
    }

    // The common case of *: normal operands and a normal result.
    static bool MultiplyNormals(ExtendedReal a, ExtendedReal b, ExtendedReal& result) noexcept
    {
        const std::uint16_t ha = a.signAndExponent_, hb = b.signAndExponent_;
        if (!IsNormal(ha) || !IsNormal(hb))
            return false;
        auto [high, low] = wide_arithmetic::Multiply(a.significand_, b.significand_);
        // A product below 2^127 moves one place left; done without a branch,
        // as whether it does is a coin toss.
        const std::uint64_t below = ~high >> 63;
        high = (high << below) | ((low >> 63) & below);
        low <<= below;
        std::int32_t exponent = (ha & extended_format::ExponentMask) + (hb & extended_format::ExponentMask) -
                                extended_format::Bias + 1 - static_cast<std::int32_t>(below);
        high += RoundsUp(high, low);
        if (high == 0) [[unlikely]] {
            high = extended_format::IntegerBit;
            ++exponent;
        }
        if (static_cast<std::uint32_t>(exponent) - 1 >= extended_format::MaxExponent - 1)
            return false;
        result = Normal((ha ^ hb) & extended_format::SignMask, exponent, high);
        return true;
    }

    // The common case of /: normal operands and a normal result.
    static bool DivideNormals(ExtendedReal a, ExtendedReal b, ExtendedReal& result) noexcept
    {
        const std::uint16_t ha = a.signAndExponent_, hb = b.signAndExponent_;
        if (!IsNormal(ha) || !IsNormal(hb))
            return false;
        const std::uint64_t divisor = b.significand_;
        // The quotient's top bit must land in bit 63: a numerator that is not
        // below the divisor is halved, without a branch (a coin toss again).
        const std::uint64_t notBelow = a.significand_ >= divisor;
        const std::uint64_t high = a.significand_ >> notBelow, low = (a.significand_ << 63) & (0 - notBelow);
        std::int32_t exponent = (ha & extended_format::ExponentMask) - (hb & extended_format::ExponentMask) +
                                extended_format::Bias - 1 + static_cast<std::int32_t>(notBelow);
        const auto [quotient, remainder] = wide_arithmetic::Divide(high, low, divisor);
        // Where the remainder lies against half the divisor is all the rounding
        // needs; a quotient of two 64-bit significands is never exactly halfway.
        const std::uint64_t extra =
            static_cast<std::uint64_t>(remainder != 0) | (static_cast<std::uint64_t>(remainder >= divisor - remainder) << 63);
        std::uint64_t sig = quotient + RoundsUp(quotient, extra);
        if (sig == 0) [[unlikely]] {
            sig = extended_format::IntegerBit;
            ++exponent;
        }
        if (static_cast<std::uint32_t>(exponent) - 1 >= extended_format::MaxExponent - 1)
            return false;
        result = Normal((ha ^ hb) & extended_format::SignMask, exponent, sig);
        return true;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

#endif  // TRISECANT_X87_ORACLE
