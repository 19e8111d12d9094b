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

ExtendedReal PlaneNumeratorA(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3);
ExtendedReal PlaneNumeratorB(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3);
ExtendedReal PlaneNumeratorC(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3);

// The determinant and the numerators of both planes of one triangle, with the
// bits of the functions above. What an iteration computes: every height and
// every product that several terms share is formed once. The operations are
// pure and a product of two values does not depend on their order, so a
// product formed once equals the same product formed afresh, NaNs included.
struct TrianglePlanes {
    ExtendedReal D;
    ExtendedReal A1, B1, C1;  // of F1
    ExtendedReal A2, B2, C2;  // of F2
};

TrianglePlanes PlanesOf(const Vertex& P1, const Vertex& P2, const Vertex& P3);
