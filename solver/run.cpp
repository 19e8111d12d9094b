/*
 * Repeats the iteration a fixed number of times, choosing the step before the report and taking it
 * after, so the report sees the triangle still unchanged.
 */
#include "run.h"

#include "iteration_steps.h"

void RunIterations(SolverState& s, const IterationReport& report)
{
    for (int i = 0; i < IterationsPerRun; ++i) {
        ComputeIterate(s);
        const bool rotation = IsFlat(s);
        if (report)
            report(s, rotation);
        if (rotation)
            RotationStep(s);
        else
            PlainStep(s);
    }
}
