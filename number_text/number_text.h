#pragma once

#include <string>

#include "decimal_separator.h"
#include "numeric/extended_real.h"

// Conversions between numbers and the texts of the window's fields, in the
// notation of the user's locale (decimal_separator.h): its decimal separator,
// no group separators.

// Accepts blanks, an optional sign, digits with at most one decimal separator,
// an optional exponent (e or E, optional sign, digits) and blanks, and reads
// the number correctly rounded into the extended format. Anything else, and a
// number that would be an infinity or a zero once stored as a double, raises
// EConvertError (conversion_error.h) with a message that says how to write it.
ExtendedReal StrToFloat(const std::string& S);

// The same with the given decimal separator in place of the locale's: the
// console program reads its numbers with a point unless told otherwise.
ExtendedReal StrToFloatWith(const std::string& S, const std::string& separator);

// 15 significant digits, correctly rounded from the exact value: fixed notation
// for magnitudes from 1E-5 up to 15 integer digits, otherwise mantissa and
// exponent ("1,5E-7", "2E20"); "0", "-0", "NAN", "INF" and "-INF".
std::string FloatToStr(ExtendedReal Value);
