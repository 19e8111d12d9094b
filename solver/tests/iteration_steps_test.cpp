#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "solver/iteration_steps.h"
#include "solver/run.h"
#include "solver_fixtures.h"

namespace {

std::string TenDecimals(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10f", v);
    return text;
}

struct Iterate {
    double x, y, SqT, Sq, error;
    bool flat;
};

// Runs the steps as the window does, without the reporting.
std::vector<Iterate> RunSteps(SolverState s)
{
    std::vector<Iterate> out;
    RunIterations(s, [&out](const SolverState& state, bool rotation) {
        out.push_back({state.x, state.y, state.SqT, state.Sq, state.error, rotation});
    });
    return out;
}

TEST(DefaultRun, FirstFiveIterations)
{
    // F1 - F2 = x - y is linear, so the two planes differ by exactly x - y
    // and their common zero lies on the diagonal: the system makes each new
    // point's y equal its x (here to all ten decimals), so the expected x
    // serves for y too.
    struct Expected {
        const char *x, *SqT, *Sq, *error;
        bool flat;
    };
    const Expected expected[] = {
        {"0.2877777778", "0.0150000000", "0.8900000000", "0.4069792363", false},
        {"0.1642465021", "0.0050000000", "1.1669654321", "0.2322796308", true},
        {"0.1109552736", "0.4410382716", "1.7641530864", "0.1569144527", false},
        {"0.0228281315", "0.1170957917", "0.9092444383", "0.0322838532", false},
        {"0.0022340260", "0.0583597519", "0.9694832441", "0.0031593898", false},
    };
    const auto run = RunSteps(StartingFromTheDefaults());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i + 1));
        EXPECT_EQ(TenDecimals(run[i].x), expected[i].x);
        EXPECT_EQ(TenDecimals(run[i].y), expected[i].x);
        EXPECT_EQ(TenDecimals(run[i].SqT), expected[i].SqT);
        EXPECT_EQ(TenDecimals(run[i].Sq), expected[i].Sq);
        EXPECT_EQ(TenDecimals(run[i].error), expected[i].error);
        EXPECT_EQ(run[i].flat, expected[i].flat);
    }
}

TEST(DefaultRun, RotationAfterTheSecondIterationBuildsTheTurnedTriangle)
{
    SolverState s = StartingFromTheDefaults();
    ComputeIterate(s);
    PlainStep(s);
    ComputeIterate(s);
    ASSERT_TRUE(IsFlat(s));
    RotationStep(s);
    EXPECT_EQ(s.P1.x, 0.9);
    EXPECT_EQ(s.P1.y, 1.0);
    EXPECT_NEAR(s.P2.x, 259.0 / 900, 1e-15);
    EXPECT_NEAR(s.P2.y, 259.0 / 900, 1e-15);
    EXPECT_NEAR(s.P3.x, -191.0 / 450, 1e-15);
    EXPECT_NEAR(s.P3.y, 0.9, 1e-15);
}

// Six iterations in, the triangle's three vertices lie on x = y and E comes
// out exactly zero: the new point is infinite, the triangle flat, and the
// rotation drops the point, so the run carries on and still converges.
TEST(DefaultRun, MeetsAZeroDivisorInTheSixthIterationAndCarriesOn)
{
    const auto run = RunSteps(StartingFromTheDefaults());
    ASSERT_EQ(run.size(), 20u);
    EXPECT_EQ(run[5].x, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(run[5].y, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(run[5].flat);
    for (int i = 6; i < 20; ++i)
        EXPECT_TRUE(std::isfinite(run[i].x) && std::isfinite(run[i].y)) << "iteration " << i + 1;
    EXPECT_LT(run[19].error, 1e-10);
}

TEST(FlatnessBoundary, TriangleWithAreaOneHundredthOfItsLongestSideIsFlat)
{
    SolverState s = StartingFrom({0, 0}, {50, 0}, {25, 1});
    ComputeIterate(s);
    EXPECT_EQ(s.A1, 51);
    EXPECT_EQ(s.B1, -649);
    EXPECT_EQ(s.R1, 0);
    EXPECT_EQ(s.A2, 50);
    EXPECT_EQ(s.B2, -648);
    EXPECT_EQ(s.R2, 0);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.error, 0);
    EXPECT_EQ(s.SqT, 25);
    EXPECT_EQ(s.Sq, 2500);
    ASSERT_TRUE(IsFlat(s));
    RotationStep(s);
    EXPECT_EQ(s.P1.x, 50);
    EXPECT_EQ(s.P1.y, 0);
    EXPECT_EQ(s.P2.x, 25);
    EXPECT_EQ(s.P2.y, 1);
    EXPECT_EQ(s.P3.x, 26);
    EXPECT_EQ(s.P3.y, 26);
}

TEST(FlatnessTest, NegativeZeroAreaIsFlatAndNaNIsNot)
{
    SolverState s = StartingFrom({0, 2}, {0, 0}, {0, 1});
    ComputeIterate(s);  // collinear: D = 0, coefficients not finite
    EXPECT_EQ(s.SqT, 0);
    EXPECT_TRUE(std::signbit(s.SqT));
    EXPECT_TRUE(IsFlat(s));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    SolverState t{};
    t.Sq = 1;
    t.SqT = nan;
    EXPECT_FALSE(IsFlat(t));
    t.Sq = nan;
    t.SqT = 0;
    EXPECT_FALSE(IsFlat(t));
}

TEST(VertexUpdates, PlainStepShiftsAndAppendsTheNewPoint)
{
    SolverState s = StartingFrom({1, 2}, {3, 4}, {5, 6});
    s.x = 7;
    s.y = 8;
    PlainStep(s);
    EXPECT_EQ(s.P1.x, 3);
    EXPECT_EQ(s.P1.y, 4);
    EXPECT_EQ(s.P2.x, 5);
    EXPECT_EQ(s.P2.y, 6);
    EXPECT_EQ(s.P3.x, 7);
    EXPECT_EQ(s.P3.y, 8);
}

}  // namespace
