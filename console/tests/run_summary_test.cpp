/*
 * Checks ClassifyRun, SummaryRow and ShortestNumber against real runs of the solver. Iterations
 * runs it from six numbers and keeps one record per iteration, and SomeTriangles supplies 404
 * starts, four fixed and 400 drawn. One test works out each outcome anew from the records; another
 * splits each row with Columns and reads its numbers back. The remaining tests pin single runs and
 * numbers whose results are known.
 */
#include <bit>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/run_summary.h"
#include "convergence/root_distance.h"
#include "convergence/run_outcome.h"
#include "solver/run.h"

namespace {

ClickIterations Iterations(const TriangleNumbers& t)
{
    // The braces leave no member indeterminate; only the three points are set after that.
    SolverState s{};
    s.P1 = {t[0], t[1]};
    s.P2 = {t[2], t[3]};
    s.P3 = {t[4], t[5]};
    ClickIterations iterations;
    RunIterations(s, [&](const SolverState& state, bool rotation) {
        // The values are matched by position, so their order has to follow the members of
        // IterationRecord.
        iterations.push_back({state.x, state.y, state.SqT, state.Sq, state.error, rotation});
    });
    return iterations;
}

std::vector<std::string> Columns(const std::string& row)
{
    std::vector<std::string> columns;
    std::stringstream in(row);
    std::string column;
    while (std::getline(in, column, ','))
        columns.push_back(column);
    // getline yields no piece after a closing comma: "a,b," gives a and b, and the empty third
    // column is added here. An empty row gives no columns.
    if (!row.empty() && row.back() == ',')
        columns.emplace_back();
    return columns;
}

// Comparing bits tells -0 from 0, which == would not. NaNs count as equal whatever their sign or
// payload, since the summary writes each of them as "nan".
bool SameDouble(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A comparison with NaN is false, so a distance that is NaN counts as not within.
bool Within(const Vertex& root, const IterationRecord& it) { return DistanceFrom(root, it.x, it.y) <= 1e-6; }

// Starting triangles near the roots, far from them and flat, fixed by the seed.
std::vector<TriangleNumbers> SomeTriangles()
{
    std::vector<TriangleNumbers> triangles = {
        {0.5, 0.3, 1, 1.1, 0.9, 1},    // the window's defaults
        {-1, -1, -0.9, -1, -1, -0.9},  // at the other root
        {0, 0, 0, 0, 0, 0},            // all coincident: zero divisors
        {1e300, 1e300, -1e300, 1e300, 0, -1e300},
    };
    // The engine gives the same sequence on every system, but what uniform_real_distribution makes
    // of it may differ between standard libraries.
    std::mt19937_64 random(35);
    for (const double size : {0.5, 2.0, 10.0, 1e3}) {
        std::uniform_real_distribution<double> number(-size, size);
        for (int i = 0; i < 100; ++i) {
            TriangleNumbers t;
            for (double& v : t)
                v = number(random);
            triangles.push_back(t);
        }
    }
    return triangles;
}

// The classification read back from each run's iterations, as the basin map
// tells a pixel: the root that the last point lies within 1e-6 of, with the
// first iteration within it; else, with a point that is not finite, a
// breakdown.
TEST(RunOutcome, IsWhatTheIterationsOfEachRunShow)
{
    std::set<RunOutcome::Kind> seen;
    for (const TriangleNumbers& t : SomeTriangles()) {
        const ClickIterations iterations = Iterations(t);
        const RunOutcome outcome = ClassifyRun(iterations);
        seen.insert(outcome.kind);
        // Iterations are counted from 1, so first at 0 means that no root was reached; it also
        // ends the search below at the first hit.
        int rotations = 0, first = 0;
        bool finite = true;
        Vertex root{};
        for (const IterationRecord& it : iterations) {
            rotations += it.rotation ? 1 : 0;
            // One point that is not finite anywhere in the run is enough to clear this for good.
            finite = finite && std::isfinite(it.x) && std::isfinite(it.y);
        }
        // The last point decides: a run that comes within a root's distance and leaves it again
        // keeps first at 0.
        for (const Vertex& r : {OriginRoot, OtherRoot})
            if (!iterations.empty() && Within(r, iterations.back())) {
                root = r;
                for (std::size_t i = 0; i < iterations.size() && first == 0; ++i)
                    if (Within(r, iterations[i]))
                        first = static_cast<int>(i) + 1;
            }
        EXPECT_EQ(outcome.rotations, rotations);
        // For a run that reached no root this demands a firstIteration of 0 as well.
        EXPECT_EQ(outcome.firstIteration, first);
        if (first != 0) {
            EXPECT_EQ(outcome.kind, RunOutcome::Kind::Reached);
            EXPECT_EQ(outcome.root.x, root.x);
            EXPECT_EQ(outcome.root.y, root.y);
        } else {
            EXPECT_EQ(outcome.kind, finite ? RunOutcome::Kind::None : RunOutcome::Kind::Breakdown);
        }
    }
    // Every kind occurs, so that each branch above was held to the runs.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(RunOutcome, KnowsTheRootsOfTheDefaultsAndOfTheOtherRootAndABreakdown)
{
    const RunOutcome defaults = ClassifyRun(Iterations({0.5, 0.3, 1, 1.1, 0.9, 1}));
    EXPECT_EQ(defaults.kind, RunOutcome::Kind::Reached);
    EXPECT_EQ(defaults.root.x, 0);
    EXPECT_EQ(defaults.firstIteration, 8);
    const RunOutcome other = ClassifyRun(Iterations({-1.42, -1.68, -0.92, -0.88, -1.02, -0.98}));
    EXPECT_EQ(other.kind, RunOutcome::Kind::Reached);
    EXPECT_EQ(other.root.x, -1);
    EXPECT_EQ(other.root.y, -1);
    EXPECT_EQ(other.firstIteration, 5);
    // A vertex on the other root, whose run goes on from it to a zero
    // divisor: what counts is where the 20th point is, as on the map.
    EXPECT_EQ(ClassifyRun(Iterations({-1, -1, -0.9, -1, -1, -0.9})).kind, RunOutcome::Kind::Breakdown);
    EXPECT_EQ(ClassifyRun(Iterations({0, 0, 0, 0, 0, 0})).kind, RunOutcome::Kind::Breakdown);
    // Without iterations there is no point near a root and none that is not finite, so neither of
    // the other kinds applies.
    EXPECT_EQ(ClassifyRun({}).kind, RunOutcome::Kind::None);
}

TEST(RunSummary, RowHoldsTheStartTheLastPointAndTheOutcomeExactly)
{
    const std::vector<std::string> header = Columns(SummaryHeader);
    // Six starting numbers, three of the last point, then root, first_within and rotations.
    ASSERT_EQ(header.size(), 12u);
    for (const TriangleNumbers& t : SomeTriangles()) {
        const ClickIterations iterations = Iterations(t);
        const std::string row = SummaryRow(t, iterations);
        SCOPED_TRACE(row);
        const std::vector<std::string> columns = Columns(row);
        ASSERT_EQ(columns.size(), header.size());
        // strtod reads the shortest form back to the same double, and also takes the words nan and
        // inf, so rows of a breakdown pass through the same check.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(SameDouble(std::strtod(columns[i].c_str(), nullptr), t[i])) << header[i];
        // back() relies on each run giving at least one iteration.
        const IterationRecord& last = iterations.back();
        EXPECT_TRUE(SameDouble(std::strtod(columns[6].c_str(), nullptr), last.x));
        EXPECT_TRUE(SameDouble(std::strtod(columns[7].c_str(), nullptr), last.y));
        EXPECT_TRUE(SameDouble(std::strtod(columns[8].c_str(), nullptr), last.error));
        const RunOutcome outcome = ClassifyRun(iterations);
        switch (outcome.kind) {
        case RunOutcome::Kind::Reached:
            EXPECT_EQ(columns[9], outcome.root.x == 0 ? "0 0" : "-1 -1");
            EXPECT_EQ(columns[10], std::to_string(outcome.firstIteration));
            break;
        case RunOutcome::Kind::None:
            EXPECT_EQ(columns[9], "none");
            EXPECT_EQ(columns[10], "");
            break;
        case RunOutcome::Kind::Breakdown:
            EXPECT_EQ(columns[9], "breakdown");
            EXPECT_EQ(columns[10], "");
            break;
        }
        EXPECT_EQ(columns[11], std::to_string(outcome.rotations));
    }
}

TEST(RunSummary, WritesNumbersThatAreNotFiniteAsWordsAndTheRestShortest)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ShortestNumber(std::nan("")), "nan");
    // A NaN loses its sign, whereas infinity and zero below keep theirs.
    EXPECT_EQ(ShortestNumber(-std::nan("")), "nan");
    EXPECT_EQ(ShortestNumber(inf), "inf");
    EXPECT_EQ(ShortestNumber(-inf), "-inf");
    EXPECT_EQ(ShortestNumber(-0.0), "-0");
    EXPECT_EQ(ShortestNumber(0.1), "0.1");
    EXPECT_EQ(ShortestNumber(0.30000000000000004), "0.30000000000000004");
    EXPECT_EQ(ShortestNumber(1e300), "1e+300");
    // The smallest double above zero: the single digit 5 is enough, because no other double lies
    // nearer to 5e-324.
    EXPECT_EQ(ShortestNumber(4.9406564584124654e-324), "5e-324");
}

}  // namespace
