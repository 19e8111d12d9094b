#pragma once

// The SSE2 sqrtsd instruction itself, as the judge of our square root: not
// std::sqrt, which is the C library's function wherever the call is not
// inlined, and not correctly rounded in every C library.

namespace hardware {

inline double Sqrtsd(double x)
{
    double root;
    __asm__("sqrtsd %1, %0" : "=x"(root) : "x"(x));
    return root;
}

}  // namespace hardware
