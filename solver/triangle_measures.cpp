#include "triangle_measures.h"

namespace {

ExtendedReal Minus(double a, double b) { return static_cast<ExtendedReal>(a) - b; }

ExtendedReal SquaredDistance(const Vertex& from, const Vertex& to)
{
    const ExtendedReal dx = Minus(to.x, from.x);
    const ExtendedReal dy = Minus(to.y, from.y);
    return dx * dx + dy * dy;
}

// "Greater than" in which a NaN on either side passes the test;
// the built-in operator would fail it.
bool GreaterOrUnordered(ExtendedReal a, ExtendedReal b) { return !(a <= b); }

}  // namespace

ExtendedReal SignedArea(const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    // Differences from P3 on purpose: this fixes how the result is rounded.
    const ExtendedReal first = Minus(P1.x, P3.x) * Minus(P2.y, P3.y);
    const ExtendedReal second = Minus(P2.x, P3.x) * Minus(P1.y, P3.y);
    return (first - second) * 0.5;
}

ExtendedReal LongestSideSquared(const Vertex& P1, const Vertex& P2, const Vertex& P3)
{
    const ExtendedReal d12 = SquaredDistance(P1, P2);
    const ExtendedReal d13 = SquaredDistance(P1, P3);
    const ExtendedReal d23 = SquaredDistance(P2, P3);
    // Ties go to the side that comes later in the order d12, d13, d23.
    if (GreaterOrUnordered(d12, d13))
        return GreaterOrUnordered(d12, d23) ? d12 : d23;
    return GreaterOrUnordered(d13, d23) ? d13 : d23;
}
