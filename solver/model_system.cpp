#include "model_system.h"

namespace {

// Promote before multiplying: a product of two doubles would be rounded to double.
ExtendedReal Times(double a, double b) { return static_cast<ExtendedReal>(a) * b; }

}  // namespace

ExtendedReal F1(const Vertex& P)
{
    const ExtendedReal x = P.x;
    const ExtendedReal y = P.y;
    return ((x * x + x) - x * y) + y * y;
}

ExtendedReal F2(const Vertex& P)
{
    const ExtendedReal x = P.x;
    const ExtendedReal y = P.y;
    return ((x * x + y) - x * y) + y * y;
}

ExtendedReal TriangleDeterminant(const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    ExtendedReal d = Times(P2.x, P3.y);
    d -= Times(P1.x, P3.y);
    d += Times(P1.x, P2.y);
    d -= Times(P2.x, P1.y);
    d += Times(P3.x, P1.y);
    d -= Times(P3.x, P2.y);
    return d;
}

Heights HeightsOf(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return {F(P1), F(P2), F(P3)};
}

ExtendedReal PlaneNumeratorA(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const ExtendedReal z1 = z.z1, z2 = z.z2, z3 = z.z3;
    ExtendedReal n = -(z1 * P3.y);
    n += z1 * P2.y;
    n += z2 * P3.y;
    n += z3 * P1.y;
    n -= z2 * P1.y;
    n -= z3 * P2.y;
    return n;
}

ExtendedReal PlaneNumeratorB(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const ExtendedReal z1 = z.z1, z2 = z.z2, z3 = z.z3;
    ExtendedReal n = z3 * P2.x;
    n -= z3 * P1.x;
    n += z2 * P1.x;
    n -= z1 * P2.x;
    n += z1 * P3.x;
    n -= z2 * P3.x;
    return n;
}

ExtendedReal PlaneNumeratorC(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const ExtendedReal z1 = z.z1, z2 = z.z2, z3 = z.z3;
    ExtendedReal n = -((z2 * P1.x) * P3.y);
    n += z3 * Times(P1.x, P2.y);
    n += (z2 * P3.x) * P1.y;
    n += (z1 * P2.x) * P3.y;
    n -= z1 * Times(P2.y, P3.x);
    n -= z3 * Times(P1.y, P2.x);
    return n;
}
