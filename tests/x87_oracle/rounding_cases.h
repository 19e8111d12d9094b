#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended_real.h"

// Which rounding case an exact result falls into, worked out independently
// of the type under test, so that the operand vectors can be shown to reach
// every case. Only sums and products with normal operands and results are
// classified; the rest counts as Unclassified.
enum class RoundingCase {
    Exact,
    BelowHalf,
    TieKeptEven,   // exactly halfway, the lower neighbour is even
    TieRoundedUp,  // exactly halfway, the upper neighbour is even
    AboveHalf,
    CarryIntoNextBinade,  // rounding up overflows the significand
    Cancellation,         // an effective subtraction that loses two leading bits or more
    WideExponentGap,      // exponents 63 to 66 apart
    SubnormalResult,
    Overflow,
    Unclassified,
    Count
};

using RoundingCaseCounts = std::array<long, static_cast<int>(RoundingCase::Count)>;

void CountSumCase(ExtendedReal a, ExtendedReal b, ExtendedReal result, RoundingCaseCounts& counts);
void CountProductCase(ExtendedReal a, ExtendedReal b, ExtendedReal result, RoundingCaseCounts& counts);
const char* RoundingCaseName(RoundingCase c);
