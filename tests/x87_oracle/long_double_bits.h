#pragma once

#include <cstdint>
#include <cstring>

// The x87's long double laid out as its 80 bits: 8 bytes of significand, then
// 2 of sign and exponent (any further bytes are padding). The one place that
// knows this, for the oracles that move values between the hardware's type
// and the program's.

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "the x87 oracle needs the 80-bit long double");

inline long double LongDoubleFromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline std::uint16_t SignAndExponentOf(long double value)
{
    std::uint16_t bits;
    std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

inline std::uint64_t SignificandOf(long double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return bits;
}

// Whether two long doubles have the same 80 bits, padding aside.
inline bool SameBits(long double a, long double b)
{
    return SignAndExponentOf(a) == SignAndExponentOf(b) && SignificandOf(a) == SignificandOf(b);
}

// Between the hardware's type and any type with the extended real's bit
// interface (FromBits, SignAndExponent, Significand).
template <class Extended>
long double ToLongDouble(Extended value)
{
    return LongDoubleFromBits(value.SignAndExponent(), value.Significand());
}

template <class Extended>
Extended FromLongDouble(long double value)
{
    return Extended::FromBits(SignAndExponentOf(value), SignificandOf(value));
}
