/*
 * Feeds a run's points in their order to an OutcomeTracker and turns its verdict into a
 * RunOutcome, counting the rotation steps on the way.
 */
#include "run_outcome.h"

#include "basins/pixel_outcome.h"
#include "root_distance.h"

RunOutcome ClassifyRun(const ClickIterations& iterations)
{
    RunOutcome outcome;
    OutcomeTracker tracker;
    for (const IterationRecord& it : iterations) {
        if (it.rotation)
            ++outcome.rotations;
        // A rotation's point goes in too, unlike in ApproachedRoot.
        tracker.Add(it.x, it.y);
    }
    const PixelOutcome told = tracker.Outcome();
    switch (told.kind) {
    case OutcomeKind::RootA:
    case OutcomeKind::RootB:
        outcome.kind = RunOutcome::Kind::Reached;
        outcome.root = told.kind == OutcomeKind::RootA ? OriginRoot : OtherRoot;
        outcome.firstIteration = told.iteration;
        break;
    case OutcomeKind::Breakdown:
        outcome.kind = RunOutcome::Kind::Breakdown;
        break;
    case OutcomeKind::None:
    case OutcomeKind::NotComputed:
        // The root and firstIteration keep their defaults, as after a breakdown.
        outcome.kind = RunOutcome::Kind::None;
        break;
    }
    return outcome;
}
