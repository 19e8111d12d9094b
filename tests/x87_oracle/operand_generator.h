#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "numeric/extended_real.h"

// Operands for comparing the extended real with the hardware: special values,
// values across the whole exponent range, and pairs built to meet the hard
// cases of each operation (ties, carries, cancellation, exponent differences
// around the significand's width, results near underflow and overflow).
class OperandGenerator {
public:
    enum class Relation { Sum, Product, Quotient };

    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

    ExtendedReal Next();
    // Mostly with an unbiased exponent in [low, high]; some special values.
    ExtendedReal NextNear(std::int32_t low, std::int32_t high);
    double NextDouble();
    // A pair whose exponents are related for the given kind of operation.
    std::pair<ExtendedReal, ExtendedReal> NextPair(Relation relation);

    // Every combination of a few boundary significands, both signs and every
    // exponent difference up to 130 (sums) or results across the bottom,
    // middle and top of the range (products, quotients).
    static std::vector<std::pair<ExtendedReal, ExtendedReal>> EdgePairs(Relation relation);

private:
    std::uint64_t Bits() { return random_(); }
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
    std::uint64_t Significand();
    ExtendedReal Make(bool negative, std::int32_t exponent, std::uint64_t significand);
    ExtendedReal Special();

    std::mt19937_64 random_;
};
