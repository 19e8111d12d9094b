#pragma once

#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "numeric/extended_real.h"

// GoogleTest shows an extended real in failure messages as its value and bits.
inline void PrintTo(const ExtendedReal& v, std::ostream* out)
{
    char bits[32];
    std::snprintf(bits, sizeof bits, "%04x:%016" PRIx64, v.SignAndExponent(), v.Significand());
    *out << static_cast<double>(v) << " (" << bits << ")";
}
