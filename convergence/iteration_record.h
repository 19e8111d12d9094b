#pragma once

#include <vector>

// What one iteration of a click computed, at the full precision of the
// solver's record, and whether its step was a rotation (a "povorot" line of
// the result file).
struct IterationRecord {
    double x;
    double y;
    double SqT;
    double Sq;
    double error;  // distance of (x, y) from (0, 0)
    bool rotation;
};

// A click's iterations, the first one first.
using ClickIterations = std::vector<IterationRecord>;
