// The numbers of the convergence chart without a window: the observed order
// on a table of error sequences, the roots, the log scale and its labels,
// where each mark goes, and the chart's texts.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "convergence/convergence_chart.h"
#include "convergence/root_distance.h"
#include "locale_environment.h"
#include "number_text/number_text.h"
#include "solver/run.h"
#include "solver_fixtures.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
using Outcome = ObservedOrder::Outcome;

// A click's iterations as the window records them.
ClickIterations Click(SolverState s)
{
    // s is a copy, so the caller's start stays as it was. The callback copies the values out at
    // each iteration, because the solver's state moves on; the braces fill the record by position,
    // so the order x, y, SqT, Sq, error, rotation must match its fields.
    ClickIterations iterations;
    RunIterations(s, [&iterations](const SolverState& state, bool rotation) {
        iterations.push_back({state.x, state.y, state.SqT, state.Sq, state.error, rotation});
    });
    return iterations;
}

// Converges on (-1, -1): the file's error stays near 1.4142135624.
SolverState StartingNearTheOtherRoot() { return StartingFrom({-0.8, -0.7}, {-1.3, -1.1}, {-0.9, -1.2}); }
// Meets (0, 0) exactly in the first iteration, then a degenerate triangle.
SolverState StartingOnTheRoot() { return StartingFrom({0, 0}, {1, 0}, {0, 1}); }

std::vector<double> Errors(const ClickIterations& iterations)
{
    std::vector<double> errors;
    for (const auto& r : iterations)
        errors.push_back(r.error);
    return errors;
}

// Each case feeds EstimateOrder a made-up error sequence. The first iteration of each estimate
// shows which triples were taken; when none was, the outcome shows how far the triples got through
// the conditions.
TEST(ObservedOrder, IsTheMedianOfTheAsymptoticEstimatesOfTheKeptIterations)
{
    const struct {
        const char* what;
        std::vector<double> errors;
        std::vector<bool> rotations;  // none when empty
        Outcome outcome;
        std::vector<int> firsts;  // the first iteration of each estimate
        // For the errors 1e-4, 1e-5, 1e-6, 1e-8, 1e-11, 1e-17 the exponent falls by 1, 1, 2, 3 and
        // 6. Each estimate is one fall divided by the one before: 1, 2, 1.5 and 2. Sorted, that is
        // 1, 1.5, 2, 2, so the median is (1.5 + 2) / 2 = 1.75, low is 1 and high is 2.
        double median, low, high;
        double level = 0;
    } cases[] = {
        {"quadratic", {1e-4, 1e-8, 1e-16, 1e-32}, {}, Outcome::Estimated, {1, 2}, 2, 2, 2},
        {"the iterations above the bound do not count",
         {0.5, 0.4, 0.2, 1e-2, 1e-4, 1e-8, 1e-16},
         {},
         Outcome::Estimated,
         {5},
         2,
         2,
         2},
        {"a rotation's point is skipped",
         {1e-4, 5e-1, 1e-8, inf, 1e-16},
         {false, true, false, true, false},
         Outcome::Estimated,
         {1},
         2,
         2,
         2},
        {"odd count: the middle one",
         {1e-4, 1e-5, 1e-7, 1e-10, 1e-14},
         {},
         Outcome::Estimated,
         {1, 2, 3},
         1.5,
         4.0 / 3,
         2},
        {"even count: the mean of the middle two",
         {1e-4, 1e-5, 1e-6, 1e-8, 1e-11, 1e-17},
         {},
         Outcome::Estimated,
         {1, 2, 3, 4},
         1.75,
         1,
         2},
        {"a rise breaks the triples around it",
         {1e-4, 1e-6, 1e-5, 1e-7, 1e-9, 1e-11},
         {},
         Outcome::Estimated,
         {3, 4},
         1,
         1,
         1},
        {"noise under the rounding level is left out",
         {1e-4, 1e-6, 1e-9, 5e-14, 4e-14, 3e-14},
         {},
         Outcome::Estimated,
         {1},
         1.5,
         1.5,
         1.5,
         1e-13},
        {"a zero ends it", {1e-4, 1e-6, 1e-8, 0, 1e-10}, {}, Outcome::Estimated, {1}, 1, 1, 1},
        {"subnormal errors",
         {1e-100, 1e-200, 5e-324},
         {},
         Outcome::Estimated,
         {1},
         (std::log(5e-324) - std::log(1e-200)) / std::log(1e-100),
         (std::log(5e-324) - std::log(1e-200)) / std::log(1e-100),
         (std::log(5e-324) - std::log(1e-200)) / std::log(1e-100)},
        {"falling, but never below the bound", {0.8, 0.4, 0.2, 0.1, 0.05}, {}, Outcome::NotAsymptotic, {}, 0, 0, 0},
        {"from the bound to noise in two steps",
         {0.1, 1e-2, 1e-4, 1e-9, 1e-14},
         {},
         Outcome::RoundingLevel,
         {},
         0,
         0,
         0,
         1e-13},
        {"growing", {1e-4, 1e-3, 1e-2, 1e-1}, {}, Outcome::NoConvergence, {}, 0, 0, 0},
        {"standing still", {1.41, 1.41, 1.41}, {}, Outcome::NoConvergence, {}, 0, 0, 0},
        {"between nans", {1e-4, nan, 1e-6, 1e-8, nan, 1e-10}, {}, Outcome::TooFewIterations, {}, 0, 0, 0},
        {"rotations everywhere",
         {1e-4, 1e-5, 1e-6, 1e-7, 1e-8},
         {true, false, true, false, true},
         Outcome::TooFewIterations,
         {},
         0,
         0,
         0},
        {"two iterations", {1e-4, 1e-6}, {}, Outcome::TooFewIterations, {}, 0, 0, 0},
        {"none", {}, {}, Outcome::TooFewIterations, {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EstimateOrder reads as many iterations as the shorter of its two lists has, so an empty
        // list of rotations would leave it nothing to read. It is filled up with false here.
        const auto rotations = c.rotations.empty() ? std::vector<bool>(c.errors.size(), false) : c.rotations;
        const ObservedOrder order = EstimateOrder(c.errors, rotations, c.level);
        EXPECT_EQ(order.outcome, c.outcome);
        std::vector<int> firsts;
        for (const OrderEstimate& e : order.estimates)
            firsts.push_back(e.first);
        EXPECT_EQ(firsts, c.firsts);
        // Without an estimate there is nothing more to compare, and front() and back() of the
        // empty estimates below would be undefined.
        if (c.outcome != Outcome::Estimated)
            continue;
        EXPECT_NEAR(order.median, c.median, 1e-12 * c.median);
        EXPECT_NEAR(order.low, c.low, 1e-12 * c.low);
        EXPECT_NEAR(order.high, c.high, 1e-12 * c.high);
        EXPECT_EQ(order.firstIteration, order.estimates.front().first);
        EXPECT_EQ(order.lastIteration, order.estimates.back().third);
    }
}

// The order computed again from the iterates' coordinates, in the x87's
// long double: each kept point's distance from the root, its own selection
// of the triples, logarithms and median. Nothing here calls the estimate.
struct Oracle {
    std::vector<std::array<int, 3>> triples;
    long double median = 0, low = 0, high = 0;
};

Oracle OracleOrder(const ClickIterations& iterations, Vertex root, long double level)
{
    std::vector<int> kept;
    std::vector<long double> e;
    for (std::size_t i = 0; i < iterations.size(); ++i) {
        if (iterations[i].rotation)
            continue;
        // The distance comes from x and y, not from the recorded error, so a wrong record would
        // not mislead both sides. The cast comes before the subtraction, and the wider exponent
        // range keeps the square of a tiny distance from underflowing to zero.
        const long double dx = static_cast<long double>(iterations[i].x) - root.x;
        const long double dy = static_cast<long double>(iterations[i].y) - root.y;
        // kept and e grow together, so kept[j] is the iteration that e[j] belongs to. A point that
        // is not finite is entered as well: it breaks the triples around it instead of letting its
        // neighbours close up.
        kept.push_back(static_cast<int>(i) + 1);
        e.push_back(sqrtl(dx * dx + dy * dy));
    }
    Oracle oracle;
    std::vector<long double> ps;
    for (std::size_t j = 2; j < e.size(); ++j) {
        const long double e0 = e[j - 2], e1 = e[j - 1], e2 = e[j];
        // e0 < 1e-3 bounds the whole triple from above and e2 > level from below, since e1 lies
        // between them. A NaN in any place makes a comparison false, and a level of 0 still
        // rejects a zero error, whose logarithm would be infinite.
        if (std::isfinite(e0) && e0 < 1e-3L && e0 > e1 && e1 > e2 && e2 > level) {
            oracle.triples.push_back({kept[j - 2], kept[j - 1], kept[j]});
            // Plain quotients are enough here: in the x87's long double the ratio of a subnormal
            // error to a large one does not underflow, which EstimateOrder, working in double,
            // avoids by subtracting logarithms.
            ps.push_back(logl(e2 / e1) / logl(e1 / e0));
        }
    }
    if (ps.empty())
        return oracle;
    std::sort(ps.begin(), ps.end());
    const std::size_t n = ps.size();
    oracle.median = n % 2 ? ps[n / 2] : (ps[n / 2 - 1] + ps[n / 2]) / 2;
    oracle.low = ps.front();
    oracle.high = ps.back();
    return oracle;
}

// Each real run is checked three ways: the chart's triples against the table, the oracle's triples
// against the same table, and the chart's numbers against the oracle's. Chart and oracle therefore
// cannot pass by agreeing on a wrong selection.
TEST(ObservedOrder, OfRealRunsAgreesWithTheOracle)
{
    // (-1, -1) lies sqrt(2) from (0, 0), so the level is about 3.14e-13. It is written out instead
    // of taken from RoundingLevelPerRootSize, so changing that constant does not move the oracle
    // with it.
    const long double otherLevel = 1000 * 2.220446049250313e-16L * sqrtl(2);
    const struct {
        const char* what;
        SolverState start;
        Outcome outcome;
        const char* median;  // to two decimals
        // A gap in the numbers is a rotation step: {7, 8, 10} are three consecutive kept
        // iterations, with iteration 9 left out.
        std::vector<std::array<int, 3>> triples;
    } cases[] = {
        // Below 1e-3 every second iteration is a rotation step, and the kept
        // errors fall by a near constant factor of about 5e-5: linearly.
        {"the defaults",
         StartingFromTheDefaults(),
         Outcome::Estimated,
         "1,00",
         {{7, 8, 10}, {8, 10, 12}, {10, 12, 14}, {12, 14, 16}, {14, 16, 18}, {16, 18, 20}}},
        {"near (-1, -1)", StartingNearTheOtherRoot(), Outcome::Estimated, "1,60", {{5, 6, 8}}},
        // Read from iterations 2 to 4 before, as 0,05; and from 1 to 3 as 10,56.
        {"to (-1, -1), once 0,05",
         StartingFrom({-0.99, -0.73}, {-0.63, -0.57}, {-1.15, -0.79}),
         Outcome::Estimated,
         "1,52",
         {{7, 9, 10}}},
        {"to (-1, -1), once 10,56",
         StartingFrom({-0.83, -0.97}, {-0.65, -0.51}, {-0.55, -0.7}),
         Outcome::Estimated,
         "1,52",
         {{5, 6, 8}}},
        // A flat first triangle: its first point is NaN, then it converges.
        {"from a flat triangle", StartingFrom({0, 0}, {1, 1}, {2, 2}), Outcome::Estimated, "1,01",
         {{8, 10, 12}, {10, 12, 14}, {12, 14, 16}, {14, 16, 18}, {16, 18, 20}}},
        // Two zero errors, then NaNs and rotations.
        {"a breakdown on the root", StartingOnTheRoot(), Outcome::TooFewIterations, "", {}},
    };
    const LocaleEnvironment german("de_DE.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConvergenceChart chart;
        chart.SetIterations(Click(c.start));
        const ObservedOrder order = chart.Order();
        EXPECT_EQ(order.outcome, c.outcome);
        std::vector<std::array<int, 3>> triples;
        for (const OrderEstimate& e : order.estimates)
            triples.push_back({e.first, e.second, e.third});
        EXPECT_EQ(triples, c.triples);

        // The chart picks the series the order is read from. The oracle has to measure from the
        // same root and with the matching level: 0 for (0, 0), where small errors keep their
        // precision.
        const bool other = chart.OrderSeries() == SeriesId::OtherRootDistance;
        const Oracle oracle = OracleOrder(chart.Iterations(), other ? OtherRoot : OriginRoot, other ? otherLevel : 0);
        EXPECT_EQ(oracle.triples, c.triples);
        if (c.outcome != Outcome::Estimated)
            continue;
        EXPECT_NEAR(order.median, static_cast<double>(oracle.median), 1e-9);
        EXPECT_NEAR(order.low, static_cast<double>(oracle.low), 1e-9);
        EXPECT_NEAR(order.high, static_cast<double>(oracle.high), 1e-9);
        EXPECT_EQ(TwoDecimals(order.median), c.median);
    }
}

TEST(ObservedOrder, TheTheoreticalOrderIsTheRealRootOfTCubedIsTSquaredPlusOne)
{
    // TheoreticalOrder is a double, off from the true root by at most 1.1e-16. The polynomial's
    // slope there is about 3.5, which turns that into at most 3.9e-16, inside the 1e-15 allowed.
    const long double t = TheoreticalOrder;
    EXPECT_NEAR(static_cast<double>(t * t * t - t * t - 1), 0.0, 1e-15);
}

TEST(RootDistance, FromTheOriginIsTheErrorBitForBit)
{
    // The bits are compared because the second run has a NaN point in iteration 19, and a NaN
    // equals nothing, itself included. Comparing bits also tells 0 from -0.
    for (const auto& start : {StartingFromTheDefaults(), StartingNearTheOtherRoot()})
        for (const auto& r : Click(start))
            EXPECT_EQ(std::bit_cast<std::uint64_t>(DistanceFrom(OriginRoot, r.x, r.y)),
                      std::bit_cast<std::uint64_t>(r.error));
    EXPECT_EQ(DistanceFrom(OtherRoot, -1, -1), 0);
    EXPECT_EQ(DistanceFrom(OtherRoot, 2, 3), 5);
}

TEST(RootDistance, TheApproachedRootIsTheNearOneOfTheLastPlainFinitePoint)
{
    const auto is = [](const std::optional<Vertex>& root, const Vertex& expected) {
        return root && root->x == expected.x && root->y == expected.y;
    };
    EXPECT_TRUE(is(ApproachedRoot(Click(StartingFromTheDefaults())), OriginRoot));
    // Its iteration 19 is a rotation with a NaN point: iteration 20 counts.
    EXPECT_TRUE(is(ApproachedRoot(Click(StartingNearTheOtherRoot())), OtherRoot));
    // Only NaNs after the first two: those two are on (0, 0).
    EXPECT_TRUE(is(ApproachedRoot(Click(StartingOnTheRoot())), OriginRoot));
    // Far from both, or halfway, or nothing finite.
    EXPECT_FALSE(ApproachedRoot({{3, 3, 1, 1, 0, false}}));
    // This point is sqrt(0.5) from both roots. The comparison with half their distance is strict,
    // so the tie goes to neither.
    EXPECT_FALSE(ApproachedRoot({{-0.5, -0.5, 1, 1, 0, false}}));
    // The rotation at (0, 0) is passed over and the NaN before it does not count, so no point is
    // left to decide.
    EXPECT_FALSE(ApproachedRoot({{nan, 0, 1, 1, 0, false}, {0, 0, 1, 1, 0, true}}));
    EXPECT_FALSE(ApproachedRoot({}));
    // A rotation's point is dropped: the plain one before it counts.
    EXPECT_TRUE(is(ApproachedRoot({{-0.9, -1, 1, 1, 0, false}, {0, 0, 1, 1, 0, true}}), OtherRoot));
}

TEST(LogScale, ClassifiesWhatNoLogScaleShows)
{
    EXPECT_EQ(Classify(1e-300), ValueClass::Positive);
    EXPECT_EQ(Classify(5e-324), ValueClass::Positive);
    EXPECT_EQ(Classify(0.0), ValueClass::Zero);
    EXPECT_EQ(Classify(-0.0), ValueClass::Zero);
    EXPECT_EQ(Classify(inf), ValueClass::Infinite);
    EXPECT_EQ(Classify(-inf), ValueClass::Infinite);
    EXPECT_EQ(Classify(nan), ValueClass::NotANumber);
    EXPECT_EQ(Classify(-nan), ValueClass::NotANumber);
}

TEST(LogScale, SpansWholeDecadesOfThePositiveFiniteValues)
{
    const struct {
        const char* what;
        std::vector<double> values;
        // low is the logarithm of the smallest value rounded down, high that of the largest
        // rounded up: 0.03 has -1.52 and 0.5 has -0.30, giving -2 to 0. A value on a decade stays
        // there, so 100 alone would give 2 to 2, and high moves up to 3 to keep one decade. 5e-324
        // has -323.3, hence -324.
        int low, high;
    } cases[] = {
        {"inside decades", {0.5, 0.03}, -2, 0},
        {"on decades", {1e-3, 1}, -3, 0},
        {"one value", {1.4142135623730951}, 0, 1},
        {"a power of ten alone", {100}, 2, 3},
        {"zeros, inf and nan left out", {0, 0.2, inf, nan, 0.05}, -2, 0},
        {"nothing on the scale", {0, inf, nan}, -1, 0},
        {"subnormal", {5e-324, 1e300}, -324, 300},
        {"the default run's errors", Errors(Click(StartingFromTheDefaults())), -48, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecadeRange range = DecadesSpanning(c.values);
        EXPECT_EQ(range.low, c.low);
        EXPECT_EQ(range.high, c.high);
    }
    // The powers of ten from 1e-307 to 1e308 are all normal doubles. The comparison is exact: a
    // logarithm a hair above k would round up to the next decade and widen the range.
    for (int k = -307; k <= 308; ++k)
        EXPECT_EQ(DecadeOf(std::stod("1e" + std::to_string(k))), k) << k;
}

TEST(LogScale, LabelsAreAsFarApartAsALabelIsHigh)
{
    EXPECT_EQ(LabelStep({-3, 0}, 300, 16), 1);
    EXPECT_EQ(LabelStep({-20, 0}, 300, 16), 2);  // 15 px a decade
    // 49 decades on 300 pixels are 6.1 pixels each. Two of them make 12.2, less than a label's 16;
    // five make 30.6, so the step is 5.
    EXPECT_EQ(LabelStep({-48, 1}, 300, 16), 5);
    EXPECT_EQ(LabelStep({-324, 300}, 300, 16), 50);
    EXPECT_EQ(LabelStep({-1, 0}, 10, 16), 1);  // one decade: its two ends
}

TEST(LogScale, DecadesAreLabelledAsTheFieldsWriteNumbers)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    EXPECT_EQ(DecadeLabel(-2), "0,01");
    EXPECT_EQ(DecadeLabel(-6), "1E-6");
    EXPECT_EQ(DecadeLabel(3), "1000");
    // Every decade that a text of the fields reaches.
    for (int k = -323; k <= 308; ++k)
        EXPECT_EQ(DecadeLabel(k), FloatToStr(StrToFloat("1E" + std::to_string(k)))) << k;
}

TEST(ObservedOrderUnderAPointLocale, TwoDecimalsHaveADecimalPoint)
{
    const LocaleEnvironment english("en_US.UTF-8");
    EXPECT_EQ(TwoDecimals(1.4699506334988), "1.47");
    EXPECT_EQ(DecadeLabel(-1), "0.1");
}

TEST(ObservedOrder, TwoDecimalsInTheUsersNotation)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    EXPECT_EQ(TwoDecimals(1.4699506334988), "1,47");
    EXPECT_EQ(TwoDecimals(2.0722290122479), "2,07");
    EXPECT_EQ(TwoDecimals(1.005), "1,00");  // the double just below 1.005
    EXPECT_EQ(TwoDecimals(12.3456), "12,35");
    // Rounding to three digits gives 100 with the exponent one higher, so the digits count tenths;
    // times ten they are 1000 hundredths.
    EXPECT_EQ(TwoDecimals(9.996), "10,00");  // rounded up to the next power of ten
    EXPECT_EQ(TwoDecimals(0.125), "0,12");   // a tie, to even
    // Below 0.01 two comparisons decide instead of a rounding to digits: from 0.005 up it is one
    // hundredth, below that none.
    EXPECT_EQ(TwoDecimals(0.0051), "0,01");
    EXPECT_EQ(TwoDecimals(0.004), "0,00");
    EXPECT_EQ(TwoDecimals(123456789.014), "123456789,01");
    EXPECT_EQ(TwoDecimals(-1.5), "-1,50");
    EXPECT_EQ(TwoDecimals(2e20), "2E20");
}

// A chart of 640 x 400 pixels over 10^-3 to 10^0, with every edge row.
TEST(ChartLayout, PlacesDecadesIterationsAndEdgeRows)
{
    const ChartLayout layout(640, 400, {-3, 0}, 20, true, true, true);
    const PixelBox plot = layout.Plot();
    EXPECT_EQ(plot.left, 72);
    EXPECT_EQ(plot.width, 640 - 72 - 16);
    EXPECT_EQ(plot.top, 22 + 16 + 16 + 8);
    // Bottom() is the last row inside the plot, not the one after it, hence the - 1, which gives
    // 343.
    EXPECT_EQ(plot.Bottom(), 400 - 40 - 16 - 1);
    EXPECT_EQ(layout.DecadeY(0), plot.top);
    EXPECT_EQ(layout.DecadeY(-3), plot.Bottom());
    EXPECT_EQ(*layout.ValueY(1.0), plot.top);
    EXPECT_EQ(*layout.ValueY(1e-3), plot.Bottom());
    EXPECT_EQ(*layout.ValueY(std::sqrt(0.1)), layout.DecadeY(-0.5));
    // Each mark sits in the middle of its row of 16 pixels: NaN at 30, above infinity at 46.
    EXPECT_EQ(*layout.ValueY(nan), 22 + 8);
    EXPECT_EQ(*layout.ValueY(inf), 22 + 16 + 8);
    // The row for zero lies under the plot, its middle at 356, and so above the bottom margin that
    // begins at 360.
    EXPECT_EQ(*layout.ValueY(0.0), plot.Bottom() + 1 + 8 + 4);
    EXPECT_LT(*layout.ValueY(0.0), 400 - 40);
    // Twenty slices of 552 / 20 = 27.6 pixels, each iteration in the middle of its own.
    EXPECT_EQ(layout.IterationX(1), 72 + 13);
    // The middles are 13.8 and 538.2 pixels from the plot's left edge; the fraction is dropped,
    // not rounded, which gives 13 and 538.
    EXPECT_EQ(layout.IterationX(20), 72 + 538);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(layout.IterationAt(layout.IterationX(i)), i);
    EXPECT_EQ(layout.IterationAt(plot.left), 1);
    EXPECT_EQ(layout.IterationAt(plot.Right()), 20);
    EXPECT_FALSE(layout.IterationAt(plot.left - 1));
    EXPECT_FALSE(layout.IterationAt(plot.Right() + 1));

    // Marks that meet on an edge row stand side by side, a mark's width apart.
    EXPECT_EQ(layout.EdgeMarkX(5, 0, 1), layout.IterationX(5));
    // The arguments are the iteration, the mark's place from 0 and the number of marks. The
    // expected offsets are (place - (count - 1) / 2) times 9 pixels with the fraction dropped: two
    // marks lie at -4.5 and 4.5, so at -4 and 4, three at -9, 0 and 9, and the last of four at
    // 13.5, so at 13.
    EXPECT_EQ(layout.EdgeMarkX(5, 0, 2), layout.IterationX(5) - 4);
    EXPECT_EQ(layout.EdgeMarkX(5, 1, 2), layout.IterationX(5) + 4);
    EXPECT_EQ(layout.EdgeMarkX(5, 0, 3), layout.IterationX(5) - 9);
    EXPECT_EQ(layout.EdgeMarkX(5, 1, 3), layout.IterationX(5));
    EXPECT_EQ(layout.EdgeMarkX(5, 3, 4), layout.IterationX(5) + 13);

    // Without edge rows the plot takes their room, and they have no place.
    const ChartLayout plain(640, 400, {-3, 0}, 20, false, false, false);
    // Against the layout above, the top moves up by 32 pixels, two rows, and the bottom down by
    // 16, one row.
    EXPECT_EQ(plain.Plot().top, 22 + 8);
    EXPECT_EQ(plain.Plot().Bottom(), 400 - 40 - 1);
    EXPECT_FALSE(plain.ValueY(0.0));
    EXPECT_FALSE(plain.ValueY(inf));
    EXPECT_FALSE(plain.ValueY(nan));
}

TEST(ConvergenceChart, ShowsTheErrorSqTAndSqAndTheOtherRootsDistanceWhereTheRunGoes)
{
    ConvergenceChart chart;
    EXPECT_TRUE(chart.Empty());
    chart.SetIterations(Click(StartingFromTheDefaults()));
    EXPECT_EQ(chart.Visible(), (std::vector<SeriesId>{SeriesId::Error, SeriesId::SqT, SeriesId::Sq}));
    EXPECT_EQ(chart.OrderSeries(), SeriesId::Error);
    EXPECT_EQ(chart.Values(SeriesId::Error), Errors(chart.Iterations()));
    // Iteration 6's point is infinite; nothing is zero or NaN.
    EXPECT_TRUE(chart.Has(ValueClass::Infinite));
    EXPECT_FALSE(chart.Has(ValueClass::Zero));
    EXPECT_FALSE(chart.Has(ValueClass::NotANumber));
    chart.SetShown(SeriesId::SqT, false);
    chart.SetShown(SeriesId::Error, false);  // not switchable
    EXPECT_EQ(chart.Visible(), (std::vector<SeriesId>{SeriesId::Error, SeriesId::Sq}));

    chart.SetIterations(Click(StartingNearTheOtherRoot()));
    // SqT is still hidden: a new run replaces the iterations but keeps what was switched off. The
    // distance from the other root joins by itself, in its place after the error.
    EXPECT_EQ(chart.Visible(), (std::vector<SeriesId>{SeriesId::Error, SeriesId::OtherRootDistance, SeriesId::Sq}));
    EXPECT_EQ(chart.OrderSeries(), SeriesId::OtherRootDistance);
    EXPECT_EQ(chart.Order().firstIteration, 5);
    EXPECT_TRUE(chart.Has(ValueClass::NotANumber));  // iteration 19
    // The scale reaches down to the smallest distance from (-1, -1).
    EXPECT_EQ(chart.Decades().low, -16);
}

TEST(ConvergenceChart, SaysTheOrderTheRootAndTheLastErrorInTheUsersLanguageAndNotation)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    ConvergenceChart chart;
    EXPECT_EQ(chart.OrderSentence(), "Nothing to show yet: click Button1 to run the method.");
    EXPECT_EQ(chart.RootSentence(), "");
    EXPECT_EQ(chart.ReferenceSentence(), "");

    chart.SetIterations(Click(StartingFromTheDefaults()));
    // 7 is the first iteration of the first triple and 20 the last of the last one, while the
    // range is the smallest and largest p.
    EXPECT_EQ(chart.OrderSentence(), "observed order p ≈ 1,00, the median of 6 estimates from the errors below 0,001 "
                                     "in iterations 7 to 20, ranging from 1,00 to 1,62");
    const std::string reference = "For reference, the theoretical order of this secant method with three points is "
                                  "about 1,47, the real root of t³ = t² + 1.";
    EXPECT_EQ(chart.ReferenceSentence(), reference);
    EXPECT_EQ(chart.RootSentence(), "The run approaches the root (0, 0).");
    EXPECT_EQ(chart.Description(),
              "Convergence chart: the error of each iteration of the last click on a log scale. observed order "
              "p ≈ 1,00, the median of 6 estimates from the errors below 0,001 in iterations 7 to 20, ranging from "
              "1,00 to 1,62. " +
                  reference +
                  " Last error: 2,33608031600691E-33. The run approaches the root (0, 0). Left and Right arrows go "
                  "from iteration to iteration, Home and End to the first and last.");
    EXPECT_TRUE(chart.IterationText(6).starts_with("Iteration 6 (rotation step)\nx = -INF\ny = -INF\n"
                                                   "error (distance from (0, 0)) = INF\nSqT (triangle area) = "));
    EXPECT_EQ(chart.IterationText(0), "");
    EXPECT_EQ(chart.IterationText(21), "");
    // What the keyboard's cursor says, as the fields write numbers.
    EXPECT_EQ(chart.CursorText(6), "Iteration 6 of 20, a rotation step: error INF; SqT 1,61995051162385E-19; Sq "
                                   "0,0236406193632207.");
    EXPECT_EQ(chart.CursorText(7), "Iteration 7 of 20, no rotation step: error 0,0000703596032291722; SqT "
                                   "0,000424117183346933; Sq 0,00169646873338773.");
    EXPECT_EQ(chart.CursorText(0), "");
    EXPECT_EQ(chart.CursorText(21), "");

    chart.SetIterations(Click(StartingNearTheOtherRoot()));
    // With one estimate there is no median or range to give, so the sentence names the triple's
    // three iterations; 7 is missing because it is a rotation step.
    EXPECT_EQ(chart.OrderSentence(), "observed order p ≈ 1,60, the only estimate, from the distances from (-1, -1) "
                                     "below 0,001 in iterations 5, 6 and 8");
    EXPECT_EQ(chart.RootSentence(), "The run approaches the other root (-1, -1): its error from (0, 0) stays near "
                                    "1,41, and the chart also shows its distance from (-1, -1).");
    // Iteration 20 is at index 19. The expected text is built from the record with FloatToStr, so
    // this checks the lines and their order rather than particular digits.
    EXPECT_TRUE(chart.IterationText(20).ends_with(
        "\ndistance from (-1, -1) = " +
        FloatToStr(DistanceFrom(OtherRoot, chart.Iterations()[19].x, chart.Iterations()[19].y)) +
        "\nSqT (triangle area) = " + FloatToStr(chart.Iterations()[19].SqT) +
        "\nSq (longest side squared) = " + FloatToStr(chart.Iterations()[19].Sq)));
    EXPECT_EQ(chart.CursorText(5), "Iteration 5 of 20, no rotation step: error 1,41416783721133; distance from "
                                   "(-1, -1) 0,0000457251617624274; SqT 0,000478201432959181; Sq "
                                   "0,00191280573183673.");

    chart.SetIterations(Click(StartingOnTheRoot()));
    EXPECT_EQ(chart.OrderSentence(), "No order can be read from this run: fewer than three consecutive iterations "
                                     "without a rotation step have a finite, non-zero error");
    // The records are made up from here on. The errors 1.5, 2.8 and 4.2 rise, and the last point,
    // (3, 3), is far from both roots.
    chart.SetIterations({{1, 1, 1, 1, 1.5, false}, {2, 2, 1, 1, 2.8, false}, {3, 3, 1, 1, 4.2, false}});
    EXPECT_EQ(chart.OrderSentence(), "No order can be read from this run: in no three consecutive iterations "
                                     "without a rotation step does the error fall, so the run does not converge");
    EXPECT_EQ(chart.RootSentence(), "The run approaches neither root.");
    // The point stays at (1, 1) while the error falls, so the order is read from the recorded
    // error, not from the coordinates. 0.4, 0.2 and 0.1 fall but remain above 0.001.
    chart.SetIterations({{1, 1, 1, 1, 0.4, false}, {1, 1, 1, 1, 0.2, false}, {1, 1, 1, 1, 0.1, false}});
    EXPECT_EQ(chart.OrderSentence(), "No order can be read from this run: its errors never fall below 0,001 in "
                                     "three consecutive iterations without a rotation step, so it does not reach the "
                                     "phase where the order shows");
    // Near (-1, -1): from 1e-4 to under the rounding level of its distance.
    chart.SetIterations({{-1.1, -1, 1, 1, 1.5, false},
                         {-1 - 1e-4, -1, 1, 1, 1.4, false},
                         {-1 - 1e-9, -1, 1, 1, 1.4, false},
                         {-1 - 1e-15, -1, 1, 1, 1.4, false}});
    // The distances from (-1, -1) are about 0.1, 1e-4, 1e-9 and 1e-15. The first triple starts
    // above 0.001, and the second ends below the level of about 3.1e-13, so neither gives an
    // estimate.
    EXPECT_EQ(chart.OrderSentence(), "No order can be read from this run: below 0,001 its errors reach the rounding "
                                     "level in fewer than three iterations without a rotation step");
}

}  // namespace
