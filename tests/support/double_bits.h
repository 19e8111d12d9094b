#pragma once

#include <bit>
#include <cstdint>

// A double and its 64 bits, for tests that compare or build values bit for bit.
inline double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
inline std::uint64_t BitsOf(double d) { return std::bit_cast<std::uint64_t>(d); }
