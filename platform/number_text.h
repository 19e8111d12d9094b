#pragma once

#include <string>

// Conversions between numbers and the texts of the window's fields, in the
// notation of the user's locale as the environment gives it (LC_ALL, then
// LC_NUMERIC, then LANG): its decimal separator, no group separators.

// Accepts blanks, an optional sign, digits with at most one decimal separator,
// an optional exponent (e or E, optional sign, digits) and blanks. Anything
// else, and a number beyond the range of a double, raises Exception.
long double StrToFloat(const std::string& S);

// Up to 15 significant digits: fixed notation for magnitudes from 1E-5 up to
// 15 integer digits, otherwise mantissa and exponent ("1,5E-7", "2E20").
std::string FloatToStr(long double Value);

// The decimal separator of the environment's locale ("." for C and POSIX).
std::string DecimalSeparator();
