#pragma once

#include "convergence/iteration_record.h"
#include "solver/vertex.h"

// How a run ended, told from its iterations: the root it reached, or none,
// or a breakdown; one classification for every view of many runs.
struct RunOutcome {
    enum class Kind {
        // An iteration's point lies within ReachedWithin of a root.
        Reached,
        // No point came that near, and every point is finite.
        None,
        // No point came that near, and a point is an infinity or a NaN (a
        // zero divisor of the planes or of the new point).
        Breakdown,
    };
    Kind kind = Kind::None;
    Vertex root{0, 0};      // the root reached, when kind is Reached
    int firstIteration = 0;  // the number (from 1) of the first iteration that reached it; 0 otherwise
    int rotations = 0;      // how many iterations took the rotation step
};

// How near to a root (DistanceFrom, root_distance.h) a point must come to
// have reached it.
constexpr double ReachedWithin = 1e-6;

RunOutcome ClassifyRun(const ClickIterations& iterations);
