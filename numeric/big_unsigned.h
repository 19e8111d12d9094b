#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A non-negative integer of any size, with only the few operations that exact
// decimal <-> binary conversion needs. 32-bit limbs with 64-bit intermediate
// products keep it portable to every compiler.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    // *this = *this * factor + addend.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    void MultiplyByPowerOfFive(std::uint64_t exponent);
    void ShiftLeft(std::uint64_t bits);
    // Divides *this by a nonzero divisor, leaving the remainder in *this and
    // returning the quotient, which must be below 2^64.
    std::uint64_t DivideWithSmallQuotient(const BigUnsigned& divisor);

    bool IsZero() const { return limbs_.empty(); }
    // Number of bits up to the highest set one; 0 for zero.
    std::uint64_t BitLength() const;

    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};
