#pragma once

#include "numeric/extended_real.h"
#include "vertex.h"

// Half the cross product of P1 - P3 and P2 - P3: positive for counter-clockwise
// vertices, negative for clockwise, zero (possibly -0) for collinear ones.
ExtendedReal SignedArea(const Vertex& P1, const Vertex& P2, const Vertex& P3);

// The largest of |P2-P1|², |P3-P1|², |P3-P2|². A comparison with a NaN on
// either side counts as passed.
ExtendedReal LongestSideSquared(const Vertex& P1, const Vertex& P2, const Vertex& P3);
