#pragma once

#include "solver/solver_state.h"

// A state whose working triangle is P1, P2, P3; everything else zero.
inline SolverState StartingFrom(Vertex P1, Vertex P2, Vertex P3)
{
    SolverState s{};
    s.P1 = P1;
    s.P2 = P2;
    s.P3 = P3;
    return s;
}

// The triangle of the window's default input texts.
inline SolverState StartingFromTheDefaults() { return StartingFrom({0.5, 0.3}, {1, 1.1}, {0.9, 1}); }
