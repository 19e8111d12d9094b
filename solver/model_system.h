#pragma once

#include "numeric/extended_real.h"
#include "vertex.h"

// The fixed system F1 = 0, F2 = 0 and the Cramer pieces of the plane that
// interpolates one of its functions over the triangle P1, P2, P3:
// A = PlaneNumeratorA / D, B = PlaneNumeratorB / D, C = PlaneNumeratorC / D
// with D = TriangleDeterminant. Everything is evaluated in extended precision,
// term by term from left to right, and returned without rounding to double.

using ModelFunction = ExtendedReal (*)(const Vertex&);

ExtendedReal F1(const Vertex& P);
ExtendedReal F2(const Vertex& P);

ExtendedReal TriangleDeterminant(const Vertex& P1, const Vertex& P2, const Vertex& P3);

// One function's values at the three vertices. F is pure, so evaluating it
// once per vertex gives the very bits that evaluating it afresh for every
// term would: the solver evaluates each height once per iteration and hands
// the same heights to all three numerators.
struct Heights {
    ExtendedReal z1, z2, z3;
};

Heights HeightsOf(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3);

ExtendedReal PlaneNumeratorA(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3);
ExtendedReal PlaneNumeratorB(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3);
ExtendedReal PlaneNumeratorC(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3);

inline ExtendedReal PlaneNumeratorA(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return PlaneNumeratorA(HeightsOf(F, P1, P2, P3), P1, P2, P3);
}
inline ExtendedReal PlaneNumeratorB(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return PlaneNumeratorB(HeightsOf(F, P1, P2, P3), P1, P2, P3);
}
inline ExtendedReal PlaneNumeratorC(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return PlaneNumeratorC(HeightsOf(F, P1, P2, P3), P1, P2, P3);
}
