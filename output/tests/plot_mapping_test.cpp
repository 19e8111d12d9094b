#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "extended_real_printing.h"
#include "output/plot_mapping.h"
#include "solver/run.h"
#include "solver_fixtures.h"

namespace {

// The constant's bits are 1 / 0.0004 (the double nearest to it) rounded
// once to extended, by the extended division that the oracles hold to the
// x87: just below 2500, and not 2500 itself.
TEST(PlotScale, IsOneOver0_0004RoundedToExtendedJustBelow2500)
{
    EXPECT_EQ(PlotScale, ExtendedReal(1) / 0.0004);
    EXPECT_LT(PlotScale, 2500);
    EXPECT_GT(PlotScale, 2499.9999999999);
}

TEST(PlotPixelIndex, EdgesOfTheSurface)
{
    // The names that the window and its tests use agree with the mapping.
    EXPECT_EQ(PlotPixelIndex(0.0), RootPixel);
    EXPECT_EQ(PlotPixelIndex(0.2), PlotSide - 1);
    EXPECT_EQ(PlotPixelIndex(5.5e-17), RootMarkerPixel);

    const double above02 = std::nextafter(0.2, 1.0);
    struct Case {
        double v;
        std::int32_t index;
        const char* what;
    } cases[] = {
        {0.0, 499, "the root is one pixel short of the marker"},
        {-0.0, 499, "negative zero"},
        {5.3e-17, 499, "just below the first x of column 500"},
        {5.5e-17, 500, "just above it"},
        {0.2, 999, "upper edge"},
        {above02, 999, "the next double still lands on the surface"},
        {std::nextafter(above02, 1.0), 1000, "the one after is off it"},
        {-0.2, 0, "lower edge"},
        {-0.2003, 0, "column 0 is twice as wide: truncation toward zero"},
        {-0.1997, 0, "and reaches up to about -0.1996"},
        {-0.2005, -1, "below about -0.2004 the column is negative"},
        {0.1, 749, "inside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto index = PlotPixelIndex(c.v);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(*index, c.index);
    }
}

TEST(PlotPixelIndex, NothingForValuesThatDoNotFitA32BitInteger)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e10, -1e10})
        EXPECT_FALSE(PlotPixelIndex(v).has_value()) << v;

    // The last values on either side that still truncate into range.
    const ExtendedReal oneFifth = ExtendedReal(1) / 5;  // the extended number nearest 0.2
    auto inverse = [&](double index) { return static_cast<double>(ExtendedReal(index) / PlotScale - oneFifth); };
    EXPECT_EQ(PlotPixelIndex(inverse(2147483647.5)), 2147483647);
    EXPECT_EQ(PlotPixelIndex(inverse(-2147483648.5)), -2147483648);
    EXPECT_FALSE(PlotPixelIndex(inverse(2147483648.5)).has_value());
    EXPECT_FALSE(PlotPixelIndex(inverse(-2147483649.5)).has_value());
}

TEST(PlotPixelIndex, DefaultRunsFirstIterates)
{
    SolverState s = StartingFromTheDefaults();
    std::vector<std::pair<double, double>> iterates;
    RunIterations(s, [&iterates](const SolverState& state, bool) { iterates.emplace_back(state.x, state.y); });
    const std::int32_t expected[] = {1219, 910, 777, 557, 505};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(PlotPixelIndex(iterates[i].first), expected[i]) << "iteration " << i + 1;
        EXPECT_EQ(PlotPixelIndex(iterates[i].second), expected[i]) << "iteration " << i + 1;
    }
}

TEST(PlotPixelCentre, MapsBackToItsPixelAndLiesInItsMiddle)
{
    for (std::int32_t index = 0; index < 1000; ++index) {
        const double centre = static_cast<double>(PlotPixelCentre(index));
        ASSERT_EQ(PlotPixelIndex(centre), index) << centre;
        // Half a pixel (0.0002) in from the pixel's start, 0.0004 * index - 0.2.
        ASSERT_NEAR(centre, 0.0004 * index - 0.2 + 0.0002, 1e-15) << index;
    }
    EXPECT_NEAR(static_cast<double>(PlotPixelCentre(500)), 0.0002, 1e-16);
}

}  // namespace
