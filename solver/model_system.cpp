#include "model_system.h"

namespace {

// Promote before multiplying: a product of two doubles would be rounded to double.
ExtendedReal Times(double a, double b) { return static_cast<ExtendedReal>(a) * b; }

// One function's values at the three vertices.
struct Heights {
    ExtendedReal z1, z2, z3;
};

Heights HeightsOf(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return {F(P1), F(P2), F(P3)};
}

// F1 and F2 at one point: both are built of x·x, x·y and y·y.
struct BothHeights {
    ExtendedReal f1, f2;
};

BothHeights BothHeightsAt(const Vertex& P)
{
    const ExtendedReal x = P.x;
    const ExtendedReal y = P.y;
    const ExtendedReal xx = x * x, xy = x * y, yy = y * y;
    return {((xx + x) - xy) + yy, ((xx + y) - xy) + yy};
}

// The products of one vertex's coordinate and another's: the determinant's
// six terms, three of which the constant numerators use again.
struct CoordinateProducts {
    ExtendedReal x2y3, x1y3, x1y2, x2y1, x3y1, x3y2;
};

CoordinateProducts CoordinateProductsOf(const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return {Times(P2.x, P3.y), Times(P1.x, P3.y), Times(P1.x, P2.y),
            Times(P2.x, P1.y), Times(P3.x, P1.y), Times(P3.x, P2.y)};
}

ExtendedReal Determinant(const CoordinateProducts& c)
{
    ExtendedReal d = c.x2y3;
    d -= c.x1y3;
    d += c.x1y2;
    d -= c.x2y1;
    d += c.x3y1;
    d -= c.x3y2;
    return d;
}

ExtendedReal NumeratorA(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    ExtendedReal n = -(z.z1 * P3.y);
    n += z.z1 * P2.y;
    n += z.z2 * P3.y;
    n += z.z3 * P1.y;
    n -= z.z2 * P1.y;
    n -= z.z3 * P2.y;
    return n;
}

// The heights times the x coordinates: numerator B's terms, three of which
// numerator C multiplies once more.
struct HeightsTimesX {
    ExtendedReal z3x2, z3x1, z2x1, z1x2, z1x3, z2x3;
};

HeightsTimesX HeightsTimesXOf(const Heights& z, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return {z.z3 * P2.x, z.z3 * P1.x, z.z2 * P1.x, z.z1 * P2.x, z.z1 * P3.x, z.z2 * P3.x};
}

ExtendedReal NumeratorB(const HeightsTimesX& h)
{
    ExtendedReal n = h.z3x2;
    n -= h.z3x1;
    n += h.z2x1;
    n -= h.z1x2;
    n += h.z1x3;
    n -= h.z2x3;
    return n;
}

// Term by term: -(z2·x1)·y3 + z3·(x1·y2) + (z2·x3)·y1 + (z1·x2)·y3
// - z1·(y2·x3) - z3·(y1·x2).
ExtendedReal NumeratorC(const Heights& z, const HeightsTimesX& h, const CoordinateProducts& c, const Vertex& P1,
                        const Vertex& P3)
{
    ExtendedReal n = -(h.z2x1 * P3.y);
    n += z.z3 * c.x1y2;
    n += h.z2x3 * P1.y;
    n += h.z1x2 * P3.y;
    n -= z.z1 * c.x3y2;
    n -= z.z3 * c.x2y1;
    return n;
}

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
    return Determinant(CoordinateProductsOf(P1, P2, P3));
}

ExtendedReal PlaneNumeratorA(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return NumeratorA(HeightsOf(F, P1, P2, P3), P1, P2, P3);
}

ExtendedReal PlaneNumeratorB(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    return NumeratorB(HeightsTimesXOf(HeightsOf(F, P1, P2, P3), P1, P2, P3));
}

ExtendedReal PlaneNumeratorC(ModelFunction F, const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const Heights z = HeightsOf(F, P1, P2, P3);
    return NumeratorC(z, HeightsTimesXOf(z, P1, P2, P3), CoordinateProductsOf(P1, P2, P3), P1, P3);
}

TrianglePlanes PlanesOf(const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const BothHeights h1 = BothHeightsAt(P1), h2 = BothHeightsAt(P2), h3 = BothHeightsAt(P3);
    const Heights z1{h1.f1, h2.f1, h3.f1}, z2{h1.f2, h2.f2, h3.f2};
    const CoordinateProducts c = CoordinateProductsOf(P1, P2, P3);
    const HeightsTimesX x1 = HeightsTimesXOf(z1, P1, P2, P3), x2 = HeightsTimesXOf(z2, P1, P2, P3);
    return {Determinant(c),
            NumeratorA(z1, P1, P2, P3), NumeratorB(x1), NumeratorC(z1, x1, c, P1, P3),
            NumeratorA(z2, P1, P2, P3), NumeratorB(x2), NumeratorC(z2, x2, c, P1, P3)};
}
