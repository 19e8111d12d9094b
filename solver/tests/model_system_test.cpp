#include <cmath>
#include <gtest/gtest.h>

#include "extended_real_printing.h"
#include "solver/model_system.h"

namespace {

struct PlaneCase {
    const char* name;
    Vertex P1, P2, P3;
    ExtendedReal D;
    ExtendedReal numeratorsF1[3];  // A, B, C
    ExtendedReal numeratorsF2[3];
};

// Triangles whose numbers are exact in binary: the results must be exact too.
const PlaneCase exactCases[] = {
    {"unit", {0, 0}, {1, 0}, {0, 1}, 1, {2, 1, 0}, {1, 2, 0}},
    {"clockwise", {1, 0}, {0, 1}, {1, 1}, -1, {-1, 0, -1}, {0, -1, -1}},
    {"collinear", {0, 0}, {1, 1}, {2, 2}, 0, {-2, 2, 0}, {-2, 2, 0}},
    {"coinciding", {1, 2}, {1, 2}, {3, -1}, 0, {0, 0, 0}, {0, 0, 0}},
};

TEST(PlaneNumerators, ExactTrianglesGiveExactDeterminantAndNumerators)
{
    for (const auto& c : exactCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TriangleDeterminant(c.P1, c.P2, c.P3), c.D);
        EXPECT_EQ(PlaneNumeratorA(F1, c.P1, c.P2, c.P3), c.numeratorsF1[0]);
        EXPECT_EQ(PlaneNumeratorB(F1, c.P1, c.P2, c.P3), c.numeratorsF1[1]);
        EXPECT_EQ(PlaneNumeratorC(F1, c.P1, c.P2, c.P3), c.numeratorsF1[2]);
        EXPECT_EQ(PlaneNumeratorA(F2, c.P1, c.P2, c.P3), c.numeratorsF2[0]);
        EXPECT_EQ(PlaneNumeratorB(F2, c.P1, c.P2, c.P3), c.numeratorsF2[1]);
        EXPECT_EQ(PlaneNumeratorC(F2, c.P1, c.P2, c.P3), c.numeratorsF2[2]);
    }
}

TEST(ModelFunctions, HeightsOfTheUnitAndClockwiseTriangles)
{
    EXPECT_EQ(F1({0, 0}), 0);
    EXPECT_EQ(F1({1, 0}), 2);
    EXPECT_EQ(F1({0, 1}), 1);
    EXPECT_EQ(F2({1, 0}), 1);
    EXPECT_EQ(F2({0, 1}), 2);
    EXPECT_EQ(F1({1, 1}), 2);
    EXPECT_EQ(F2({1, 1}), 2);
    // Both roots of the system.
    EXPECT_EQ(F1({-1, -1}), 0);
    EXPECT_EQ(F2({-1, -1}), 0);
}

// With a = 1 + 2^-30, a·a needs 61 significant bits: extended keeps them,
// double arithmetic would drop the 2^-60.
constexpr double a = 1.0 + 0x1p-30;

TEST(ModelFunctions, AreEvaluatedInExtendedPrecision)
{
    // 2 + 3·2^-30 + 2^-60
    const ExtendedReal expected = ExtendedReal::FromBits(0x4000, 0x8000000300000004);
    EXPECT_EQ(F1({a, 0}), expected);
    EXPECT_EQ(F2({0, a}), expected);
}

TEST(PlaneNumerators, ProductsOfDoublesAreNotRoundedToDouble)
{
    const Vertex P1{0, 0}, P2{a, 1}, P3{1, a};
    // a·a − 1 = 2^-29 + 2^-60; double products would give 2^-29.
    EXPECT_EQ(TriangleDeterminant(P1, P2, P3), ExtendedReal::FromBits(0x3FE2, 0x8000000100000000));
}

TEST(PlaneNumerators, InnerProductOfTheConstantNumeratorIsExtended)
{
    // Only z3·(x1·y2) and −z1·(y2·x3) survive here; exactly the sum is
    // −a²·2^-30, which extended rounds to −2^-30 − 2^-59. Forming x1·y2 in
    // double would give −2^-30 − 2^-58.
    const Vertex P1{a, 0}, P2{0, a}, P3{1, 0};
    EXPECT_EQ(PlaneNumeratorC(F1, P1, P2, P3), ExtendedReal::FromBits(0xBFE1, 0x8000000400000000));
}

TEST(PlaneCoefficients, DefaultTriangleMatchesTheExactDecimalValues)
{
    const Vertex P1{0.5, 0.3}, P2{1, 1.1}, P3{0.9, 1};
    const ExtendedReal D = TriangleDeterminant(P1, P2, P3);
    EXPECT_NEAR(static_cast<double>(D), 0.03, 1e-15);
    const double tolerance = 1e-13;
    EXPECT_NEAR(static_cast<double>(PlaneNumeratorA(F1, P1, P2, P3) / D), 49.0 / 15, tolerance);
    EXPECT_NEAR(static_cast<double>(PlaneNumeratorB(F1, P1, P2, P3) / D), -4.0 / 15, tolerance);
    EXPECT_NEAR(static_cast<double>(-PlaneNumeratorC(F1, P1, P2, P3) / D), 259.0 / 300, tolerance);
    EXPECT_NEAR(static_cast<double>(PlaneNumeratorA(F2, P1, P2, P3) / D), 34.0 / 15, tolerance);
    EXPECT_NEAR(static_cast<double>(PlaneNumeratorB(F2, P1, P2, P3) / D), 11.0 / 15, tolerance);
    EXPECT_NEAR(static_cast<double>(-PlaneNumeratorC(F2, P1, P2, P3) / D), 259.0 / 300, tolerance);
}

// The plane through the three heights, from any order of the vertices.
TEST(PlaneCoefficients, ReproduceTheHeightsAndDoNotDependOnVertexOrder)
{
    const Vertex V[3] = {{0.37, -1.2}, {2.5, 0.4}, {-0.8, 3.3}};
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (ModelFunction F : {F1, F2}) {
        const ExtendedReal D0 = TriangleDeterminant(V[0], V[1], V[2]);
        const ExtendedReal A0 = PlaneNumeratorA(F, V[0], V[1], V[2]) / D0;
        const ExtendedReal B0 = PlaneNumeratorB(F, V[0], V[1], V[2]) / D0;
        const ExtendedReal C0 = PlaneNumeratorC(F, V[0], V[1], V[2]) / D0;
        for (const Vertex& P : V)
            EXPECT_NEAR(static_cast<double>(A0 * P.x + B0 * P.y + C0), static_cast<double>(F(P)), 1e-15);
        for (const auto& o : orders) {
            const Vertex &P1 = V[o[0]], &P2 = V[o[1]], &P3 = V[o[2]];
            const ExtendedReal D = TriangleDeterminant(P1, P2, P3);
            EXPECT_NEAR(static_cast<double>(PlaneNumeratorA(F, P1, P2, P3) / D), static_cast<double>(A0), 1e-15);
            EXPECT_NEAR(static_cast<double>(PlaneNumeratorB(F, P1, P2, P3) / D), static_cast<double>(B0), 1e-15);
            EXPECT_NEAR(static_cast<double>(PlaneNumeratorC(F, P1, P2, P3) / D), static_cast<double>(C0), 1e-15);
        }
    }
}

// What an iteration uses: every height and shared product formed once, with
// the bits of the functions that form each piece afresh, NaNs and infinities
// included (a NaN's sign and payload would show a product taken in the other
// order, or a height of the wrong function).
TEST(PlanesOf, GivesTheBitsOfTheSeparatePieces)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    const struct {
        const char* name;
        Vertex P1, P2, P3;
    } cases[] = {
        {"the default triangle", {0.5, 0.3}, {1, 1.1}, {0.9, 1}},
        {"inexact products", {1.0 + 0x1p-30, 0.1}, {-0.7, 1.0 + 0x1p-52}, {3.3, -2.9}},
        {"collinear", {0, 0}, {1, 1}, {2, 2}},
        {"far apart in size", {1e-300, 2e300}, {-3e-200, 1e10}, {7, -1e-5}},
        {"NaNs of both signs", {nan, 1}, {2, -nan}, {0.25, 3}},
        {"an infinity", {inf, 1}, {2, 0}, {0.5, -3}},
    };
    const auto same = [](ExtendedReal a, ExtendedReal b) {
        return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrianglePlanes p = PlanesOf(c.P1, c.P2, c.P3);
        EXPECT_PRED2(same, p.D, TriangleDeterminant(c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.A1, PlaneNumeratorA(F1, c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.B1, PlaneNumeratorB(F1, c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.C1, PlaneNumeratorC(F1, c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.A2, PlaneNumeratorA(F2, c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.B2, PlaneNumeratorB(F2, c.P1, c.P2, c.P3));
        EXPECT_PRED2(same, p.C2, PlaneNumeratorC(F2, c.P1, c.P2, c.P3));
    }
}

}  // namespace
