#pragma once

#include "solver_state.h"

// The numerical steps of one iteration of the triangle secant method. A run is
// 20 iterations of: ComputeIterate, then (after reporting) IsFlat selecting
// RotationStep or PlainStep. Zero divisors are not tested: they give IEEE
// infinities or NaNs, which are carried on.

// Plane coefficients, the new point, its error and the two triangle measures.
void ComputeIterate(SolverState& s);

// The iteration's triangle is flat when 0.01 · Sq >= SqT; a NaN on either
// side means not flat.
bool IsFlat(const SolverState& s);

// Rebuilds the triangle from its two newer vertices; the new point is dropped.
void RotationStep(SolverState& s);

// Replaces the oldest vertex by the new point.
void PlainStep(SolverState& s);
