#pragma once

#include "solver/run.h"

// The iteration steps of the solver's x87 build (see x87_solver_build.h):
// the same sources over the hardware's long double.
void X87_ComputeIterate(SolverState& s);
bool X87_IsFlat(const SolverState& s);
void X87_RotationStep(SolverState& s);
void X87_PlainStep(SolverState& s);
void X87_RunIterations(SolverState& s, const IterationReport& report = {});
