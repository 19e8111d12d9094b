// Where a window goes on its screen, the rule on its own; the program's
// windows on the test's screens are app/tests/form_window_test.cpp's.
#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace {

// Covers columns 276 to 1087 and rows 300 to 911, so an area from the origin must be at least 1088
// by 912 to hold it.
const QRect designed(276, 300, 812, 612);

// The limit for the left edge is the area's left plus its width minus the window's. With an area
// 1087 wide that is 1087 - 812 = 275, one less than the designed 276. For the area at (40, 30) the
// limits are 40 + 1000 - 812 = 228 and 30 + 700 - 612 = 118.
TEST(PlaceWithin, KeepsWhatFitsAndMovesInOrShrinksWhatDoesNot)
{
    const struct {
        const char* what;
        QRect area, placed;
    } cases[] = {
        {"fits", {0, 0, 1280, 1024}, designed},
        {"fits to the last pixel", {0, 0, 1088, 912}, designed},
        {"one pixel too far right", {0, 0, 1087, 912}, {275, 300, 812, 612}},
        {"past the bottom", {0, 0, 1280, 768}, {276, 156, 812, 612}},
        {"past both", {0, 0, 1024, 768}, {212, 156, 812, 612}},
        {"too wide", {0, 0, 800, 1024}, {0, 300, 800, 612}},
        {"too tall", {0, 0, 1280, 500}, {276, 0, 812, 500}},
        {"larger both ways", {0, 0, 640, 512}, {0, 0, 640, 512}},
        // A panel at the top and the left of the screen.
        {"area not at the origin", {40, 30, 1000, 700}, {228, 118, 812, 612}},
        {"area right of the place", {1280, 0, 1024, 768}, {1280, 156, 812, 612}},
        {"area below the place", {0, 1000, 1280, 1024}, {276, 1000, 812, 612}},
    };
    for (const auto& c : cases) {
        // One expectation serves the whole table, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceWithin(designed, c.area), c.placed);
    }
}

// In the row "above, as tall as the room" the rooms right and left are 192 and 276 wide, under the
// least 400, and the one below is 112 high, under 300. The one above is exactly 300 high, which
// still counts. In the row of equal rooms both sides offer 450 x 480 and the right, tried first,
// keeps its place.
TEST(PlaceBeside, PutsTheWindowOnTheFirstSideWithRoomElseShrinksOrMovesItOnTheScreen)
{
    const QSize size(640, 480), least(400, 300);
    const struct {
        const char* what;
        QRect beside, area, placed;
    } cases[] = {
        {"right", {100, 100, 400, 300}, {0, 0, 1920, 1080}, {500, 100, 640, 480}},
        {"right, under a panel", designed, {0, 40, 1920, 1040}, {1088, 300, 640, 480}},
        {"left, where the right is too narrow", {1000, 100, 800, 600}, {0, 0, 1920, 1080}, {360, 100, 640, 480}},
        {"left, moved up onto the screen", {1200, 800, 400, 200}, {0, 0, 1920, 1080}, {560, 600, 640, 480}},
        {"below", {0, 0, 1920, 400}, {0, 0, 1920, 1080}, {0, 400, 640, 480}},
        {"above", {0, 600, 1920, 480}, {0, 0, 1920, 1080}, {0, 120, 640, 480}},
        {"above, as tall as the room", designed, {0, 0, 1280, 1024}, {276, 0, 640, 300}},
        {"the first of two equal rooms", {450, 200, 380, 700}, {0, 0, 1280, 1024}, {830, 200, 450, 480}},
        {"no room: right of it, moved onto the screen", {212, 156, 812, 612}, {0, 0, 1024, 768}, {384, 156, 640, 480}},
        {"no room on a small screen", {0, 0, 640, 512}, {0, 0, 640, 512}, {0, 0, 640, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceBeside(c.beside, size, least, c.area), c.placed);
    }
}

}  // namespace
