#pragma once

#include <limits>

#ifdef __FAST_MATH__
#error "trisecant must not be built with -ffast-math: its results depend on exact IEEE arithmetic"
#endif

// The solver computes in the x87 80-bit extended format (64-bit significand,
// 15-bit exponent). With g++ on x86-64 that is exactly `long double`; on any
// other target the results would silently differ, so refuse to build there.
using ExtendedReal = long double;

static_assert(std::numeric_limits<ExtendedReal>::digits == 64 &&
                  std::numeric_limits<ExtendedReal>::max_exponent == 16384 &&
                  std::numeric_limits<ExtendedReal>::radix == 2,
              "trisecant needs long double to be the x87 80-bit extended format "
              "(64-bit significand); build with g++ on x86-64");
