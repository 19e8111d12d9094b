#pragma once

// The IEEE square root of a double, decided in integer arithmetic, so that every C library gives the same bits.
//
// Rounds to nearest, ties to even (a root is never exactly halfway), and
// gives what x86's sqrtsd gives: ±0 and +inf unchanged, a NaN made quiet
// with its sign and payload kept, and for any other negative operand (-inf
// included) the default NaN fff8000000000000. Subnormal operands count at
// their value (none is flushed to zero).
// It reads no floating-point state: rounding mode and flags have no effect.
double SquareRoot(double x) noexcept;
