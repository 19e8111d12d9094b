#pragma once

#include <vector>

#include "icon_design.h"

// One size of the icon as opaque 0xRRGGBB pixels, row by row.
struct IconPicture {
    int size = 0;
    std::vector<unsigned> pixels;

    unsigned At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

IconPicture DrawIcon(const SizeRules& rules);

// Where a design coordinate falls in the picture drawn with these rules.
double ToPixels(double designCoordinate, const SizeRules& rules);
// The first pixel of a square of the given side around a design coordinate.
int SquareStart(double designCoordinate, const SizeRules& rules, int side);
