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
