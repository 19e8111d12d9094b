#pragma once

#include <string>

// Appends one number of the result log: fixed notation with exactly ten
// digits after a decimal point, rounded to nearest (ties to even), right-
// aligned in a field of at least 12 characters; "inf", "-inf", "nan" and
// "-nan" for values that are not finite. These are the bytes that C's
// "%12.10f" gives, but the point never depends on the locale.
void AppendResultNumber(std::string& line, double value);
