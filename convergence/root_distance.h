#pragma once

#include <optional>

#include "basins/pixel_outcome.h"  // DistanceFrom, the one measure of a distance from a root
#include "convergence/iteration_record.h"
#include "solver/vertex.h"

// The system's two real roots, as the chart names them.
constexpr Vertex OriginRoot = RootA;
constexpr Vertex OtherRoot = RootB;

// The root the run approaches: the one nearer to the point of its last
// iteration without rotation whose point is finite, when that point lies
// within half the distance between the roots of it; none otherwise.
std::optional<Vertex> ApproachedRoot(const ClickIterations& iterations);
