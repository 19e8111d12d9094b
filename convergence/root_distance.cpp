/*
 * Walks a run's iterations from the last one back and lets the first plain point with finite
 * coordinates decide which root, if any, the run approaches.
 */
#include "root_distance.h"

#include <cmath>

std::optional<Vertex> ApproachedRoot(const ClickIterations& iterations)
{
    // Half of sqrt(2), the distance between (0, 0) and (-1, -1).
    constexpr double nearEnough = 0.70710678118654752;
    for (auto it = iterations.rbegin(); it != iterations.rend(); ++it) {
        if (it->rotation || !std::isfinite(it->x) || !std::isfinite(it->y))
            continue;
        const double origin = DistanceFrom(OriginRoot, it->x, it->y);
        const double other = DistanceFrom(OtherRoot, it->x, it->y);
        if (origin <= other && origin < nearEnough)
            return OriginRoot;
        if (other < origin && other < nearEnough)
            return OtherRoot;
        // That point alone decides: no earlier one is consulted.
        return std::nullopt;
    }
    return std::nullopt;
}
