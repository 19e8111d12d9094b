#include "run_outcome.h"

#include <cmath>

#include "root_distance.h"

RunOutcome ClassifyRun(const ClickIterations& iterations)
{
    RunOutcome outcome;
    bool finite = true;
    for (std::size_t i = 0; i < iterations.size(); ++i) {
        const IterationRecord& it = iterations[i];
        if (it.rotation)
            ++outcome.rotations;
        if (!std::isfinite(it.x) || !std::isfinite(it.y)) {
            finite = false;
            continue;
        }
        if (outcome.kind == RunOutcome::Kind::Reached)
            continue;
        for (const Vertex& root : {OriginRoot, OtherRoot}) {
            if (DistanceFrom(root, it.x, it.y) <= ReachedWithin) {
                outcome.kind = RunOutcome::Kind::Reached;
                outcome.root = root;
                outcome.firstIteration = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    if (outcome.kind != RunOutcome::Kind::Reached && !finite)
        outcome.kind = RunOutcome::Kind::Breakdown;
    return outcome;
}
