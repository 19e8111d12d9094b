/*
 * Checks SignedArea and LongestSideSquared against a table of worked triangles, then against
 * properties a table cannot show: the sign of a zero area, the effect of reordering the vertices,
 * and NaN coordinates. Table results are rounded to double and compared exactly, so a changed
 * order of operations in either function can fail a row.
 */
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "extended_real_printing.h"
#include "solver/triangle_measures.h"

namespace {

struct MeasureCase {
    Vertex P1, P2, P3;
    double area;
    double longestSideSquared;
    // A tag such as (2b) names the branch of LongestSideSquared: 1 if d12 passed against d13, 2 if
    // not; a if that winner also beat d23, b if d23 was returned. Sides 9, 16, 25 give 2b.
    const char* what;
};

// Compared after rounding to double, as the values are stored.
const MeasureCase cases[] = {
    {{0, 0}, {3, 0}, {0, 4}, 6, 25, "right angle at P1, counter-clockwise (2b)"},
    {{0, 0}, {0, 4}, {3, 0}, -6, 25, "the same clockwise (1b)"},
    {{0, 0}, {3, 0}, {0, 3}, 4.5, 18, "shorter sides equal (2b)"},
    {{0, 0}, {2, 0}, {1, 3}, 3, 10, "d13 = d23 longest (2b)"},
    {{0, 0}, {1, 3}, {2, 0}, -3, 10, "d12 = d23 longest (1b)"},
    {{1, 3}, {0, 0}, {2, 0}, 3, 10, "d12 = d13 longest (2a)"},
    {{0, 0}, {2, 0}, {1, 1.7320508075688772}, 1.7320508075688772, 4, "nearly equilateral (1a)"},
    {{0, 0}, {1, 1}, {2, 2}, 0, 8, "collinear (2a)"},
    {{3, 4}, {0, 0}, {3, 4}, 0, 25, "P1 and P3 coincide (1b)"},
    {{1, 1}, {1, 1}, {1, 1}, 0, 0, "all coincide (2b)"},
    {{0.5, 0.3}, {1, 1.1}, {0.9, 1}, 0.014999999999999973, 0.8900000000000001, "default triangle (1a)"},
    // Extended intermediates: in double the side would be 0.05000000000000001.
    {{0, 0}, {0, 0.1}, {0.2, 0}, -0.010000000000000002, 0.05, "extended versus double"},
};

TEST(TriangleMeasures, WorkedValues)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<double>(SignedArea(c.P1, c.P2, c.P3)), c.area);
        EXPECT_EQ(static_cast<double>(LongestSideSquared(c.P1, c.P2, c.P3)), c.longestSideSquared);
    }
}

TEST(TriangleMeasures, CollinearAreaCanBeNegativeZero)
{
    // The products are 0·(−1) = −0 and 0·1 = +0, and −0 − (+0) stays −0. EXPECT_EQ cannot tell the
    // zeros apart, hence the SignBit check.
    const ExtendedReal area = SignedArea({0, 2}, {0, 0}, {0, 1});
    EXPECT_EQ(area, 0);
    EXPECT_TRUE(area.SignBit());
    EXPECT_FALSE(SignedArea({0, 0}, {1, 1}, {2, 2}).SignBit());
}

TEST(TriangleMeasures, VertexOrder)
{
    const Vertex A{0.1, 0.7}, B{1.3, -0.2}, C{-0.6, 0.45};
    // Exchanging P1 and P2 negates exactly; other orders up to rounding.
    EXPECT_EQ(SignedArea(B, A, C), -SignedArea(A, B, C));
    EXPECT_NEAR(static_cast<double>(SignedArea(C, B, A)), -static_cast<double>(SignedArea(A, B, C)), 1e-16);
    EXPECT_NEAR(static_cast<double>(SignedArea(B, C, A)), static_cast<double>(SignedArea(A, B, C)), 1e-16);
    const ExtendedReal longest = LongestSideSquared(A, B, C);
    // Exact equality holds because swapping a side's ends only flips the signs of differences that
    // are then squared.
    for (const auto& order :
         {std::array{A, C, B}, std::array{B, A, C}, std::array{B, C, A}, std::array{C, A, B}, std::array{C, B, A}})
        EXPECT_EQ(LongestSideSquared(order[0], order[1], order[2]), longest);
}

TEST(TriangleMeasures, NaNCoordinates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(SignedArea({nan, 0}, {1, 0}, {0, 1}).IsNaN());
    // A comparison with a NaN passes, so d12 is taken.
    EXPECT_TRUE(LongestSideSquared({nan, 0}, {1, 0}, {0, 5}).IsNaN());
    EXPECT_TRUE(LongestSideSquared({0, 0}, {1, nan}, {0, 5}).IsNaN());
    // Here d12 = 25 passes against two NaN sides, so a NaN in P3 does not reach the result.
    EXPECT_EQ(LongestSideSquared({0, 0}, {3, 4}, {nan, 9}), 25);
}

}  // namespace
