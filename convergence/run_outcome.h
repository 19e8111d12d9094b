#pragma once

#include "convergence/iteration_record.h"
#include "solver/vertex.h"

// How a run ended, told from its iterations by the basin map's rule
// (OutcomeTracker, basins/pixel_outcome.h), so that a summary of runs and
// the map say the same of a triangle: the root it reached, or none, or a
// breakdown.
struct RunOutcome {
    enum class Kind {
        // The run's last point lies within 1e-6 of a root.
        Reached,
        // The last point is near neither root, and every point is finite.
        None,
        // The last point is near neither root, and a point is an infinity
        // or a NaN (a zero divisor of the planes or of the new point).
        Breakdown,
    };
    Kind kind = Kind::None;
    Vertex root{0, 0};      // the root reached, when kind is Reached
    int firstIteration = 0;  // the number (from 1) of the first iteration within 1e-6 of it; 0 otherwise
    int rotations = 0;      // how many iterations took the rotation step
};

RunOutcome ClassifyRun(const ClickIterations& iterations);
