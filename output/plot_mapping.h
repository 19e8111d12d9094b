#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended_real.h"

// The plot shows x and y from about -0.2 to 0.2 at 2500 pixels per unit,
// the same rule on both axes and y not flipped: a larger y is a lower row.

// The plot's surface: PlotSide × PlotSide pixels, each index from 0 to
// PlotSide - 1.
inline constexpr std::int32_t PlotSide = 1000;
// The red marker of the root (0, 0) sits at this index on both axes. The
// root itself maps one pixel to the left of it and above it, to RootPixel
// (PlotPixelIndex(0.0)), since PlotScale is just below 2500.
inline constexpr std::int32_t RootMarkerPixel = 500;
inline constexpr std::int32_t RootPixel = 499;

// The extended number nearest 1 / 0.0004 (0.0004 being a double): bits
// 0x400A:9C3FFFFFFFFFFDE4, just below 2500.
inline constexpr ExtendedReal PlotScale = ExtendedReal::FromBits(0x400A, 0x9C3FFFFFFFFFFDE4);

// trunc(((v - 0.8) + 1.0) · PlotScale) in extended precision, as a 32-bit
// pixel index; nothing for a NaN or a value that does not fit.
std::optional<std::int32_t> PlotPixelIndex(double v);

// The mapping turned round: the coordinate of the middle of pixel index,
// (((index + 0.5) / PlotScale) - 1.0) + 0.8 in extended precision, which maps
// back to index also once stored as a double.
ExtendedReal PlotPixelCentre(std::int32_t index);
