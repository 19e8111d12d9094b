#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "long_double_bits.h"
#include "numeric/extended_real.h"

// The x87's own 80-bit long double, as the tests' judge. Operands pass
// through volatile variables so that the compiler can neither fold an
// operation at compile time nor rewrite it.

inline long double ToHardware(ExtendedReal v) { return ToLongDouble(v); }

inline ExtendedReal FromHardware(long double v) { return FromLongDouble<ExtendedReal>(v); }

namespace hardware {

inline ExtendedReal Add(ExtendedReal a, ExtendedReal b)
{
    volatile long double x = ToHardware(a), y = ToHardware(b);
    return FromHardware(x + y);
}
inline ExtendedReal Subtract(ExtendedReal a, ExtendedReal b)
{
    volatile long double x = ToHardware(a), y = ToHardware(b);
    return FromHardware(x - y);
}
inline ExtendedReal Multiply(ExtendedReal a, ExtendedReal b)
{
    volatile long double x = ToHardware(a), y = ToHardware(b);
    return FromHardware(x * y);
}
inline ExtendedReal Divide(ExtendedReal a, ExtendedReal b)
{
    volatile long double x = ToHardware(a), y = ToHardware(b);
    return FromHardware(x / y);
}
inline ExtendedReal FromDouble(double d)
{
    volatile double x = d;
    return FromHardware(static_cast<long double>(x));
}
inline double ToDouble(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    return static_cast<double>(x);
}
inline ExtendedReal Negate(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    return FromHardware(-x);
}

// The classification of the x87's value.
inline bool IsNaN(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    return std::isnan(x);
}
inline bool IsInfinite(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    return std::isinf(x);
}
inline bool SignBit(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    return std::signbit(x);
}

// The comparisons as the x87 makes them: bit i of the result is the i-th of
// == != < <= > >=.
inline unsigned Compare(ExtendedReal a, ExtendedReal b)
{
    volatile long double x = ToHardware(a), y = ToHardware(b);
    return unsigned(x == y) | unsigned(x != y) << 1 | unsigned(x < y) << 2 | unsigned(x <= y) << 3 |
           unsigned(x > y) << 4 | unsigned(x >= y) << 5;
}

// The hardware's truncating conversion, guarded as a program must guard it.
inline std::optional<std::int32_t> TruncateToInt32(ExtendedReal a)
{
    volatile long double x = ToHardware(a);
    if (!(x > -2147483649.0L && x < 2147483648.0L))
        return std::nullopt;
    return static_cast<std::int32_t>(x);
}

// The x87's control word: precision and rounding as the run time set them.
inline std::uint16_t ControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

}  // namespace hardware
