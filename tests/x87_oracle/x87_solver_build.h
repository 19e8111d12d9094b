#pragma once

// Forced into every source of the solver's x87 build (-include): the solver's
// own extended_real.h steps aside for the hardware type, and the solver's
// external names get a prefix, so that this build and the real one link into
// one test program. The test side declares the prefixed entry points in
// x87_solver.h.

#define TRISECANT_X87_ORACLE 1
#include "x87_extended_real.h"
using ExtendedReal = X87ExtendedReal;

#define F1 X87_F1
#define F2 X87_F2
#define TrianglePlanes X87_TrianglePlanes
#define PlanesOf X87_PlanesOf
#define TriangleDeterminant X87_TriangleDeterminant
#define PlaneNumeratorA X87_PlaneNumeratorA
#define PlaneNumeratorB X87_PlaneNumeratorB
#define PlaneNumeratorC X87_PlaneNumeratorC
#define SignedArea X87_SignedArea
#define LongestSideSquared X87_LongestSideSquared
#define ComputeIterate X87_ComputeIterate
#define IsFlat X87_IsFlat
#define RotationStep X87_RotationStep
#define PlainStep X87_PlainStep
#define RunIterations X87_RunIterations
// The hardware's square root in place of ours (x87_square_root.cpp).
#define SquareRoot X87_SquareRoot
