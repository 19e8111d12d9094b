#pragma once

#include <optional>

#include "convergence/iteration_record.h"
#include "solver/vertex.h"

// The system's two real roots.
constexpr Vertex OriginRoot{0, 0};
constexpr Vertex OtherRoot{-1, -1};

// The distance of (x, y) from the root, computed as the solver computes its
// error from (0, 0): extended differences and sum, one rounding to double,
// our correctly rounded square root. From (0, 0) it is the error itself.
double DistanceFrom(const Vertex& root, double x, double y);

// The root the run approaches: the one nearer to the point of its last
// iteration without rotation whose point is finite, when that point lies
// within half the distance between the roots of it; none otherwise.
std::optional<Vertex> ApproachedRoot(const ClickIterations& iterations);
