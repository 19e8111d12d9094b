/*
 * Wraps a long double in a value class, so that code written for the extended real's interface
 * computes with the hardware's arithmetic instead. Values come in from a double, an int or raw
 * bits, pass through the operators, and leave as bits, as a double or as a range-checked integer.
 * The compound assignments go through the binary operators, so each operation is written in one
 * place.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "long_double_bits.h"

// The x87's own 80-bit long double behind the extended real's interface, for
// building the solver a second time as the tests' reference. Every operator
// is one hardware operation; unoptimised (-O0) nothing is inlined or
// rewritten, so the operations run in the order the solver writes them.
class X87ExtendedReal {
public:
    constexpr X87ExtendedReal() noexcept = default;
    // Implicit, like the one from int, so that mixed expressions convert their plain operand. Both
    // are exact: a 64-bit significand holds every double and every 32-bit int.
    X87ExtendedReal(double value) noexcept : value_(value) {}
    X87ExtendedReal(int value) noexcept : value_(value) {}

    static X87ExtendedReal FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
    {
        X87ExtendedReal result;
        result.value_ = LongDoubleFromBits(signAndExponent, significand);
        return result;
    }
    std::uint16_t SignAndExponent() const noexcept { return SignAndExponentOf(value_); }
    std::uint64_t Significand() const noexcept { return SignificandOf(value_); }

    // Rounds a second time, to 53 bits, hence explicit.
    explicit operator double() const noexcept { return static_cast<double>(value_); }
    std::optional<std::int32_t> TruncateToInt32() const noexcept
    {
        // The bounds are open because the fraction is cut off: -2147483648.5 still gives
        // -2147483648, while 2147483648.0 does not fit. Written as a negated range so that a NaN,
        // which fails both comparisons, also returns nullopt instead of reaching the undefined
        // cast.
        if (!(value_ > -2147483649.0L && value_ < 2147483648.0L))
            return std::nullopt;
        return static_cast<std::int32_t>(value_);
    }
    bool IsNaN() const noexcept { return std::isnan(value_); }
    bool IsInfinite() const noexcept { return std::isinf(value_); }
    // Also true for -0, which a comparison with zero would miss.
    bool SignBit() const noexcept { return std::signbit(value_); }

    friend X87ExtendedReal operator+(X87ExtendedReal a, X87ExtendedReal b) noexcept { return Of(a.value_ + b.value_); }
    friend X87ExtendedReal operator-(X87ExtendedReal a, X87ExtendedReal b) noexcept { return Of(a.value_ - b.value_); }
    friend X87ExtendedReal operator*(X87ExtendedReal a, X87ExtendedReal b) noexcept { return Of(a.value_ * b.value_); }
    friend X87ExtendedReal operator/(X87ExtendedReal a, X87ExtendedReal b) noexcept { return Of(a.value_ / b.value_); }
    friend X87ExtendedReal operator-(X87ExtendedReal a) noexcept { return Of(-a.value_); }
    X87ExtendedReal& operator+=(X87ExtendedReal b) noexcept { return *this = *this + b; }
    X87ExtendedReal& operator-=(X87ExtendedReal b) noexcept { return *this = *this - b; }
    X87ExtendedReal& operator*=(X87ExtendedReal b) noexcept { return *this = *this * b; }
    X87ExtendedReal& operator/=(X87ExtendedReal b) noexcept { return *this = *this / b; }
    // Compares values, not bits: +0 equals -0, and a NaN differs even from itself. An exact match
    // needs SignAndExponent and Significand.
    friend bool operator==(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ == b.value_; }
    friend bool operator!=(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ != b.value_; }
    friend bool operator<(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ < b.value_; }
    friend bool operator>(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ > b.value_; }
    friend bool operator<=(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ <= b.value_; }
    friend bool operator>=(X87ExtendedReal a, X87ExtendedReal b) noexcept { return a.value_ >= b.value_; }

private:
    // Sets the member directly, since a detour through the double constructor would cut the result
    // to 53 bits.
    static X87ExtendedReal Of(long double v) noexcept
    {
        X87ExtendedReal result;
        result.value_ = v;
        return result;
    }

    long double value_ = 0;
};
