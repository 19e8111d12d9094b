// make_triangles COUNT [SEED]: writes COUNT starting triangles to standard
// output, one per line (triangle_text.h): a fixed list of edge cases, then
// random triangles of several kinds. The same arguments write the same list.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "triangle_text.h"

namespace {

using Limits = std::numeric_limits<double>;
const double Inf = Limits::infinity();
const double NaN = Limits::quiet_NaN();

std::vector<TriangleNumbers> EdgeCases()
{
    const double max = Limits::max(), tiny = Limits::denorm_min(), least = Limits::min();
    return {
        {0.5, 0.3, 1, 1.1, 0.9, 1},      // the window's defaults: first, the click check uses it
        {0, 0, 50, 0, 25, 1},            // on the flatness boundary, the root in one step
        {0, 0, 0, 0, 0, 0},              // all coincident
        {-0.0, -0.0, 0, -0.0, -0.0, 0},  // signed zeros
        {0, 0, 1, 0, 0, 1},
        {0, 0, 1, 1, 2, 2},            // collinear on the line x = y
        {1, 2, 3, 4, 5, 6},            // collinear elsewhere
        {-1, -1, -0.9, -1, -1, -0.9},  // at the other root
        {-1.5, -1.5, -0.5, -1.2, -1.1, -0.4},
        {1e300, 1e300, -1e300, 1e300, 0, -1e300},
        {max, max, -max, 0, 0, -max},
        {1e154, 0, 0, 1e154, -1e154, -1e154},
        {1e-300, 0, 0, 1e-300, -1e-300, 1e-300},
        {tiny, 0, 0, tiny, -tiny, -tiny},
        {least, least, -least, least, 0, -least},
        {1e-160, 2e-160, -3e-160, 1e-160, 2e-160, -2e-160},
        {Inf, 0, 0, 1, 1, 0},
        {-Inf, Inf, 0, 1, 1, 0},
        {NaN, 0, 0, 1, 1, 0},
        {-NaN, 0, 0, 1, 1, 0},
        {0.5, 0.3, 1, 1.1, NaN, -NaN},
        {3, 4, 3, 4, 0, 0},  // two vertices equal
        {0.1, 0.2, 0.30000000000000004, 0.4, 0.7, 0.8},
    };
}

class RandomTriangles {
public:
    explicit RandomTriangles(std::uint64_t seed) : bits_(seed) {}

    TriangleNumbers Next()
    {
        switch (bits_() % 10) {
        case 0:
            return Box(0, 2);  // where the runs are meant to start
        case 1:
            return Box(0, std::ldexp(1.0, -Below(1000)));  // near the root (0, 0), any scale
        case 2:
            return Box(-1, std::ldexp(1.0, -Below(60)));  // near the root (-1, -1)
        case 3:
            return Each([this] { return WideMagnitude(); });
        case 4:
            return Each([this] { return std::bit_cast<double>(static_cast<std::uint64_t>(bits_())); });
        case 5:
            return Collinear();
        case 6:
            return Coincident();
        case 7:
            return Each([this] { return static_cast<double>(static_cast<int>(Below(101)) - 50); });
        case 8:
            return UlpNeighbours();
        default:
            return FlatBoundary();
        }
    }

private:
    std::uint64_t Below(std::uint64_t n) { return bits_() % n; }

    // Uniform in [-1, 1), 53 random bits.
    double Unit() { return std::ldexp(static_cast<double>(bits_() >> 11), -52) - 1; }

    template <class Draw>
    TriangleNumbers Each(Draw draw)
    {
        TriangleNumbers t;
        for (double& v : t)
            v = draw();
        return t;
    }

    TriangleNumbers Box(double centre, double radius)
    {
        return Each([&] { return centre + radius * Unit(); });
    }

    // Any sign and binary exponent of a double, subnormals included.
    double WideMagnitude()
    {
        const double significand = 1 + std::ldexp(static_cast<double>(bits_() >> 12), -52);
        const int exponent = static_cast<int>(Below(2098)) - 1074;
        const double v = std::ldexp(significand, exponent);
        return bits_() & 1 ? -v : v;
    }

    TriangleNumbers Collinear()
    {
        TriangleNumbers t = Box(0, 2);
        const double factors[] = {0.5, 2, -1, 1.0 / 3, Unit() * 4};
        const double f = factors[Below(5)];
        t[4] = t[0] + f * (t[2] - t[0]);
        t[5] = t[1] + f * (t[3] - t[1]);
        return t;
    }

    TriangleNumbers Coincident()
    {
        TriangleNumbers t = Box(0, 2);
        const std::uint64_t which = Below(4);
        if (which == 0 || which == 3) {
            t[2] = t[0];
            t[3] = t[1];
        }
        if (which == 1 || which == 3) {
            t[4] = t[2];
            t[5] = t[3];
        }
        if (which == 2) {
            t[4] = t[0];
            t[5] = t[1];
        }
        return t;
    }

    // Vertices a few units in the last place apart.
    TriangleNumbers UlpNeighbours()
    {
        TriangleNumbers t = Box(0, 2);
        for (int i = 2; i < 6; ++i) {
            double v = t[i % 2];
            for (std::uint64_t steps = Below(4); steps > 0; --steps)
                v = std::nextafter(v, bits_() & 1 ? Inf : -Inf);
            t[i] = v;
        }
        return t;
    }

    // (0, 0), (50, 0), (25, 1) scaled by a power of two, mirrored and moved
    // by a small integer: exactly on the flatness boundary, or nearly so.
    TriangleNumbers FlatBoundary()
    {
        const double scale = std::ldexp(1.0, static_cast<int>(Below(1001)) - 500);
        const double dx = static_cast<double>(static_cast<int>(Below(9)) - 4);
        const double dy = static_cast<double>(static_cast<int>(Below(9)) - 4);
        const double sx = bits_() & 1 ? -1 : 1, sy = bits_() & 1 ? -1 : 1;
        TriangleNumbers t = {0, 0, 50, 0, 25, 1};
        for (int i = 0; i < 6; i += 2) {
            t[i] = sx * t[i] * scale + dx;
            t[i + 1] = sy * t[i + 1] * scale + dy;
        }
        if (bits_() & 1)
            for (int i = 0; i < 6; i += 2)
                std::swap(t[i], t[i + 1]);
        return t;
    }

    std::mt19937_64 bits_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s COUNT [SEED]\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 9;
    long written = 0;
    for (const TriangleNumbers& t : EdgeCases()) {
        if (written++ == count)
            return 0;
        std::printf("%s\n", TriangleText(t).c_str());
    }
    RandomTriangles random(seed);
    for (; written < count; ++written)
        std::printf("%s\n", TriangleText(random.Next()).c_str());
    return 0;
}
