#pragma once

#include <cstdint>

// The x87's 80-bit extended format, named once for everything that takes its
// bits apart: a 16-bit field of sign and biased exponent, and a 64-bit
// significand whose top bit is the explicit integer bit.
namespace extended_format {

constexpr std::uint16_t SignMask = 0x8000;
constexpr std::uint16_t ExponentMask = 0x7FFF;
// The biased exponent of infinities and NaNs.
constexpr std::int32_t MaxExponent = 0x7FFF;
constexpr std::int32_t Bias = 16383;
constexpr int SignificandBits = 64;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
// Set in a quiet NaN, clear in a signalling one.
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

}  // namespace extended_format
