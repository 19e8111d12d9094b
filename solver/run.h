#pragma once

#include <functional>

#include "solver_state.h"

// One click is one run of this many iterations.
constexpr int IterationsPerRun = 20;

// What a run tells of each iteration once its new point and measures are
// computed, before its step: the state, and whether the step is a rotation.
using IterationReport = std::function<void(const SolverState& s, bool rotation)>;

// A run from the triangle P1, P2, P3 of s: each iteration is ComputeIterate,
// the report, then RotationStep when the triangle is flat, else PlainStep.
void RunIterations(SolverState& s, const IterationReport& report = {});
