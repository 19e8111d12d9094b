#pragma once

#include <cstdint>
#include <string_view>

#include "extended_real.h"

// Exact conversions between decimal numbers and the 80-bit extended format,
// done on the format's bits with integer arithmetic only, so they give the
// same result on every CPU and compiler.

// A decimal number as written: integerDigits "." fractionDigits "e" exponent.
// The digit strings hold only '0' to '9' and may be empty or of any length.
struct DecimalNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

// The extended value nearest the number, ties to an even significand; beyond
// the format's range it is an infinity, and below half its smallest
// subnormal a zero, with the number's sign.
ExtendedReal DecimalToExtended(const DecimalNumber& number);

// A finite nonzero value rounded to `significantDigits` decimal digits
// (1 to 18), ties to even: the value is about digits * 10^(exponent - significantDigits + 1),
// with digits of exactly that many decimal digits.
struct RoundedDecimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};
RoundedDecimal ExtendedToDecimal(ExtendedReal value, int significantDigits);
