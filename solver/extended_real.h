#pragma once

#include <cstdint>
#include <optional>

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
    ExtendedReal(double value) noexcept;          // exact; a signalling NaN is quieted, as a load does
    ExtendedReal(int value) noexcept;             // exact

    // Sign in bit 15 and biased exponent in bits 0-14; the 64-bit significand.
    static constexpr ExtendedReal FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
    {
        return ExtendedReal(signAndExponent, significand);
    }
    constexpr std::uint16_t SignAndExponent() const noexcept { return signAndExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    // Rounds to nearest even: subnormal doubles, overflow to infinity; a NaN
    // keeps its sign and top significand bits and comes out quiet.
    explicit operator double() const noexcept;

    // Toward zero; nothing for a NaN or a value outside the int32 range.
    std::optional<std::int32_t> TruncateToInt32() const noexcept;

    bool IsNaN() const noexcept { return Exponent() == 0x7FFF && (significand_ << 1) != 0; }
    bool IsInfinite() const noexcept { return Exponent() == 0x7FFF && (significand_ << 1) == 0; }
    bool SignBit() const noexcept { return (signAndExponent_ & 0x8000) != 0; }

    // Hidden friends, not templates: a double or int operand converts implicitly.
    friend ExtendedReal operator+(ExtendedReal a, ExtendedReal b) noexcept;
    friend ExtendedReal operator-(ExtendedReal a, ExtendedReal b) noexcept;
    friend ExtendedReal operator*(ExtendedReal a, ExtendedReal b) noexcept;
    friend ExtendedReal operator/(ExtendedReal a, ExtendedReal b) noexcept;
    // An exact sign flip, NaNs included.
    friend constexpr ExtendedReal operator-(ExtendedReal a) noexcept
    {
        return ExtendedReal(static_cast<std::uint16_t>(a.signAndExponent_ ^ 0x8000), a.significand_);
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
    {
    }
    constexpr std::uint16_t Exponent() const noexcept { return signAndExponent_ & 0x7FFF; }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

#endif  // TRISECANT_X87_ORACLE
