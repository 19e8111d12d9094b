#pragma once

#include <cstdint>
#include <random>

// Operands for comparing a double square root with the hardware's: any bit
// patterns, positive doubles across the whole range, subnormals, the ends of
// the normal range, exact squares, doubles next to the squares of doubles and
// of rounding midpoints, and operands whose roots lie within a tiny fraction
// of an ulp of a midpoint (the hardest cases for rounding). Returned as bits.
class SquareRootOperands {
public:
    enum class Kind {
        AnyBits,
        AnyPositive,
        Subnormal,
        EndsOfNormalRange,
        ExactSquare,
        NearSquare,
        NearMidpointSquare,
        HardMidpoint,
        Count
    };

    explicit SquareRootOperands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Next() { return Next(static_cast<Kind>(Below(static_cast<std::uint32_t>(Kind::Count)))); }
    std::uint64_t Next(Kind kind);

private:
    std::uint64_t Bits() { return random_(); }
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
    // A fraction of random bits, or one of the patterns at the edges of rounding.
    std::uint64_t Fraction();
    // A random biased exponent of a normal double whose parity is `parity`.
    std::uint64_t FieldWithParity(std::uint64_t parity);
    std::uint64_t NearSquareOf(std::uint64_t root);
    std::uint64_t HardMidpoint();

    std::mt19937_64 random_;
};
