#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "basins/basin_map.h"
#include "solver/run.h"
#if TRISECANT_HAS_X87
#include "x87_oracle/x87_solver.h"
#endif

namespace {

const StartTriangle kDefaultForm{{0.5, 0.3}, {1, 1.1}, {0.9, 1}};

// The hash of the outcomes of kHashedGrid over the default region from the
// default triangle, as the x87 build of the solver's sources computed it
// once (BasinMapHash.X87BuildGivesTheFixture computes it again wherever
// there is an x87). Every build, on every system, must come to it.
constexpr std::uint64_t kHashFixture = 0x33ae60b2dfa5adbbull;
constexpr int kHashedGrid = 64;

bool ThreadsAvailable()
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;  // the page's one thread
#else
    return true;
#endif
}

// What a click computes from the triangle: the 20 iterations' points as its
// block lists them, and its rotations.
struct ClickRun {
    std::vector<SolverState> iterations;
    int rotations = 0;
};

ClickRun RunAsAClick(const StartTriangle& t)
{
    SolverState s{};
    s.P1 = t.P1;
    s.P2 = t.P2;
    s.P3 = t.P3;
    ClickRun run;
    RunIterations(s, [&](const SolverState& it, bool rotation) {
        run.iterations.push_back(it);
        run.rotations += rotation;
    });
    return run;
}

// The outcome told from a click's iterations, separately from the map's
// code: (0, 0) by the solver's own error, (-1, -1) by std::hypot.
PixelOutcome OutcomeOfClick(const ClickRun& run)
{
    const auto nearA = [](const SolverState& it) { return it.error <= 1e-6; };
    const auto nearB = [](const SolverState& it) { return std::hypot(it.x + 1, it.y + 1) <= 1e-6; };
    for (const auto& [near, kind] : {std::pair{+nearA, OutcomeKind::RootA}, std::pair{+nearB, OutcomeKind::RootB}}) {
        if (!near(run.iterations.back()))
            continue;
        for (std::size_t i = 0; i < run.iterations.size(); ++i)
            if (near(run.iterations[i]))
                return {kind, static_cast<int>(i) + 1};
    }
    for (const SolverState& it : run.iterations)
        if (!std::isfinite(it.x) || !std::isfinite(it.y))
            return {OutcomeKind::Breakdown, 0};
    return {OutcomeKind::None, 0};
}

struct PixelCase {
    std::string name;
    StartTriangle form;
    Vertex point;  // where P3 goes
    PixelOutcome expected;
    int minRotations;  // what makes the case the one its name says
};

// Named in a test's listing by its name, not by its bytes.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class PixelOutcomes : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelOutcomes, EqualTheClickFromThatTriangle)
{
    const PixelCase& c = GetParam();
    const StartTriangle start = MovedTo(c.form, c.point);
    // P3 at the point, P1 and P2 at their offsets from it.
    EXPECT_EQ(start.P3.x, c.point.x);
    EXPECT_EQ(start.P3.y, c.point.y);
    EXPECT_DOUBLE_EQ(start.P1.x - start.P3.x, c.form.P1.x - c.form.P3.x);
    EXPECT_DOUBLE_EQ(start.P2.y - start.P3.y, c.form.P2.y - c.form.P3.y);

    const ClickRun click = RunAsAClick(start);
    ASSERT_EQ(click.iterations.size(), static_cast<std::size_t>(IterationsPerRun));
    EXPECT_GE(click.rotations, c.minRotations);
    const PixelOutcome outcome = OutcomeOfRun(start);
    EXPECT_EQ(outcome, OutcomeOfClick(click));
    EXPECT_EQ(outcome, c.expected) << "kind " << static_cast<int>(outcome.kind) << ", iteration " << outcome.iteration;
    EXPECT_EQ(PixelOutcome::Unpacked(outcome.Packed()), outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PixelOutcomes,
    testing::Values(
        // The form's own triangle: its 6th point is an infinity, dropped by
        // the rotation, and the run reaches (0, 0) at the 8th.
        PixelCase{"DefaultTriangle", kDefaultForm, {0.9, 1}, {OutcomeKind::RootA, 8}, 0},
        PixelCase{"NearRootA", kDefaultForm, {0.05, -0.05}, {OutcomeKind::RootA, 6}, 0},
        PixelCase{"NearRootB", kDefaultForm, {-1.02, -0.98}, {OutcomeKind::RootB, 5}, 0},
        PixelCase{"BreakdownNearRootB", kDefaultForm, {-1.1, -1.1}, {OutcomeKind::Breakdown, 0}, 0},
        // Every vertex the same: the planes' divisor is zero at once.
        PixelCase{"DegenerateForm", {{1, 1}, {1, 1}, {1, 1}}, {0.3, 0.2}, {OutcomeKind::Breakdown, 0}, 0},
        PixelCase{"NeitherRoot", kDefaultForm, {-1.09375, 0.15625}, {OutcomeKind::None, 0}, 0},
        PixelCase{"RotationHeavy", kDefaultForm, {-0.09375, -0.09375}, {OutcomeKind::RootA, 4}, 10}),
    [](const testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

TEST(BasinMap, EachPixelIsTheRunFromItsPoint)
{
    const BasinRegion region{-1.5, 0.5, -1.2, 0.3};
    BasinMap map(kDefaultForm, region, 13, 9);
    ASSERT_TRUE(map.Compute(ThreadsAvailable() ? 3 : 1));
    for (int row = 0; row < map.Height(); ++row)
        for (int column = 0; column < map.Width(); ++column) {
            const Vertex p = PixelPoint(region, 13, 9, column, row);
            EXPECT_EQ(map.Outcome(column, row), OutcomeOfRun(MovedTo(kDefaultForm, p))) << column << ", " << row;
        }
    // Pixel centres: the first column half a pixel right of xMin, row 0 at the top.
    EXPECT_DOUBLE_EQ(PixelPoint(region, 13, 9, 0, 0).x, -1.5 + 1.0 / 13);
    EXPECT_DOUBLE_EQ(PixelPoint(region, 13, 9, 0, 0).y, 0.3 - 0.75 / 9);
    EXPECT_DOUBLE_EQ(PixelPoint(region, 13, 9, 12, 8).y, -1.2 + 0.75 / 9);
}

TEST(BasinMap, CountsAndSharesAreThoseOfTheGrid)
{
    BasinMap map(kDefaultForm, {}, 32, 32);
    map.Compute(1);
    OutcomeCounts counted;
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            switch (map.Outcome(column, row).kind) {
            case OutcomeKind::RootA: ++counted.rootA; break;
            case OutcomeKind::RootB: ++counted.rootB; break;
            case OutcomeKind::None: ++counted.none; break;
            case OutcomeKind::Breakdown: ++counted.breakdown; break;
            case OutcomeKind::NotComputed: ADD_FAILURE() << column << ", " << row; break;
            }
    const OutcomeCounts counts = map.Counts();
    EXPECT_EQ(counts.rootA, counted.rootA);
    EXPECT_EQ(counts.rootB, counted.rootB);
    EXPECT_EQ(counts.none, counted.none);
    EXPECT_EQ(counts.breakdown, counted.breakdown);
    EXPECT_EQ(counts.Computed(), 32u * 32u);
    EXPECT_GT(counts.rootA, 0u);
    EXPECT_GT(counts.rootB, 0u);
    EXPECT_DOUBLE_EQ(counts.Share(OutcomeKind::RootA), static_cast<double>(counted.rootA) / 1024);
    EXPECT_DOUBLE_EQ(counts.Share(OutcomeKind::RootA) + counts.Share(OutcomeKind::RootB) +
                         counts.Share(OutcomeKind::None) + counts.Share(OutcomeKind::Breakdown),
                     1.0);
}

TEST(BasinMapHash, EveryBuildGivesTheFixture)
{
    BasinMap map(kDefaultForm, {}, kHashedGrid, kHashedGrid);
    ASSERT_TRUE(map.Compute(1));
    EXPECT_EQ(map.Hash(), kHashFixture) << std::hex << map.Hash();
}

#if TRISECANT_HAS_X87
TEST(BasinMapHash, X87BuildGivesTheFixture)
{
    BasinMap map(kDefaultForm, {}, kHashedGrid, kHashedGrid, X87_RunIterations);
    ASSERT_TRUE(map.Compute(1));
    EXPECT_EQ(map.Hash(), kHashFixture) << std::hex << map.Hash();
}
#endif

TEST(BasinMapHash, ChangesWithOnePixel)
{
    // The hash tells grids apart: a region one pixel narrower differs.
    BasinMap map(kDefaultForm, {}, kHashedGrid - 1, kHashedGrid);
    map.Compute(1);
    EXPECT_NE(map.Hash(), kHashFixture);
}

TEST(BasinMapThreads, OneAndManyGiveTheSameGrid)
{
    if (!ThreadsAvailable())
        GTEST_SKIP() << "no threads in this build";
    const BasinRegion region{-1.6, 0.4, -1.4, 0.6};
    BasinMap one(kDefaultForm, region, 57, 41);
    one.Compute(1);
    const int many = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    for (const int threads : {2, 5, many}) {
        BasinMap map(kDefaultForm, region, 57, 41);
        ASSERT_TRUE(map.Compute(threads));
        EXPECT_EQ(map.Hash(), one.Hash()) << threads << " threads";
        for (int row = 0; row < 41; ++row)
            for (int column = 0; column < 57; ++column)
                ASSERT_EQ(map.Outcome(column, row), one.Outcome(column, row)) << threads << ": " << column << ", " << row;
    }
}

TEST(BasinMapPasses, CoarsePixelsComeFirstAndShowForTheirBlock)
{
    // One thread stopped after its first row: that is the coarse pass's row
    // 0, every 8th pixel of it.
    BasinMap map(kDefaultForm, {}, 40, 24);
    BasinStopSource stop;
    EXPECT_FALSE(map.Compute(1, stop.get_token(), [&](std::size_t) { stop.request_stop(); }));
    EXPECT_EQ(map.ComputedCount(), 5u);
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 40; ++column) {
            const bool coarse = row == 0 && column % 8 == 0;
            EXPECT_EQ(map.Outcome(column, row).kind != OutcomeKind::NotComputed, coarse) << column << ", " << row;
            const PixelOutcome shown = map.Shown(column, row);
            if (row < 8) {
                EXPECT_EQ(shown, map.Outcome(column - column % 8, 0)) << column << ", " << row;
            } else {
                EXPECT_EQ(shown.kind, OutcomeKind::NotComputed) << column << ", " << row;
            }
        }
}

TEST(BasinMapCancel, StopsFromAnotherThreadAndRestartsWhereItStopped)
{
    const BasinRegion region{-2, 1, -2, 1};
    BasinMap whole(kDefaultForm, region, 96, 96);
    whole.Compute(1);

    const int threads = ThreadsAvailable() ? 4 : 1;
    BasinMap map(kDefaultForm, region, 96, 96);
    BasinStopSource stop;
    std::vector<std::size_t> seen;
    std::mutex seenLock;
    // The first row's end asks the others to stop; each ends the row it is on.
    const auto progress = [&](std::size_t computed) {
        std::lock_guard lock(seenLock);
        seen.push_back(computed);
        stop.request_stop();
    };
    EXPECT_FALSE(map.Compute(threads, stop.get_token(), progress));
    const std::size_t stoppedAt = map.ComputedCount();
    EXPECT_GT(stoppedAt, 0u);
    EXPECT_LE(seen.size(), static_cast<std::size_t>(threads));
    EXPECT_LT(stoppedAt, map.PixelCount() / 2);
    for (int row = 0; row < 96; ++row)
        for (int column = 0; column < 96; ++column) {
            const PixelOutcome o = map.Outcome(column, row);
            if (o.kind != OutcomeKind::NotComputed) {
                ASSERT_EQ(o, whole.Outcome(column, row)) << column << ", " << row;
            }
        }

    // Again, without a stop: the rest, each pixel once, and the same grid.
    std::size_t last = 0;
    EXPECT_TRUE(map.Compute(threads, {}, [&](std::size_t computed) {
        std::lock_guard lock(seenLock);
        last = std::max(last, computed);
    }));
    EXPECT_EQ(last, map.PixelCount());
    EXPECT_EQ(map.ComputedCount(), map.PixelCount());
    EXPECT_EQ(map.Hash(), whole.Hash());
}

}  // namespace
