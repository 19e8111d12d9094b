#include "iteration_steps.h"

#include "model_system.h"
#include "numeric/extended_real.h"
#include "numeric/square_root.h"
#include "triangle_measures.h"

namespace {

using Ext = ExtendedReal;

void ComputePlaneCoefficients(SolverState& s)
{
    const TrianglePlanes p = PlanesOf(s.P1, s.P2, s.P3);
    s.A1 = static_cast<double>(p.A1 / p.D);
    s.B1 = static_cast<double>(p.B1 / p.D);
    s.R1 = static_cast<double>(-p.C1 / p.D);
    s.A2 = static_cast<double>(p.A2 / p.D);
    s.B2 = static_cast<double>(p.B2 / p.D);
    s.R2 = static_cast<double>(-p.C2 / p.D);
}

// Cramer's rule on the two planes, from the stored double coefficients.
void ComputeNewPoint(SolverState& s)
{
    const Ext E = Ext(s.A1) * s.B2 - Ext(s.A2) * s.B1;
    s.x = static_cast<double>((Ext(s.R1) * s.B2 - Ext(s.B1) * s.R2) / E);
    s.y = static_cast<double>((Ext(s.A1) * s.R2 - Ext(s.A2) * s.R1) / E);
}

// The root is our own: C libraries differ in its last bit.
void ComputeError(SolverState& s)
{
    const Ext dx = Ext(0) - s.x;
    const Ext dy = Ext(0) - s.y;
    s.error = SquareRoot(static_cast<double>(dx * dx + dy * dy));
}

void ComputeMeasures(SolverState& s)
{
    // Only a negative area is negated, so a -0 area stays -0 (and is flat).
    // The negation is an exact sign flip of the one evaluation.
    Ext area = SignedArea(s.P1, s.P2, s.P3);
    if (area < 0)
        area = -area;
    s.SqT = static_cast<double>(area);
    s.Sq = static_cast<double>(LongestSideSquared(s.P1, s.P2, s.P3));
}

}  // namespace

void ComputeIterate(SolverState& s)
{
    ComputePlaneCoefficients(s);
    ComputeNewPoint(s);
    ComputeError(s);
    ComputeMeasures(s);
}

bool IsFlat(const SolverState& s)
{
    // The factor is the double nearest 0.01, the product is extended.
    return Ext(0.01) * s.Sq >= s.SqT;
}

void RotationStep(SolverState& s)
{
    s.P1 = s.P2;
    s.P2 = s.P3;
    // The edge P1→P2 turned a quarter turn clockwise and attached at P2.
    s.P3.x = static_cast<double>((Ext(s.P2.y) - s.P1.y) + s.P2.x);
    s.P3.y = static_cast<double>((Ext(s.P1.x) - s.P2.x) + s.P2.y);
}

void PlainStep(SolverState& s)
{
    s.P1 = s.P2;
    s.P2 = s.P3;
    s.P3 = Vertex{s.x, s.y};
}
