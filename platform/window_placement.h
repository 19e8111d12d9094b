#pragma once

#include <QRect>

class QScreen;

// Where a window goes whose outer rectangle is designed to be `designed`, on
// a screen whose available area (without task bars or panels) is `area`:
// exactly there when it lies wholly in the area; else moved in by as little
// as it takes, and, where it is wider or taller than the area, made as wide
// or tall as the area.
QRect PlaceWithin(const QRect& designed, const QRect& area);

// Where a window of outer size `designed` goes beside the window whose
// outer rectangle is `beside`, on a screen whose available area is `area`,
// over none of it where there is room: on the first side, of right, left,
// below and above, whose room (the area beyond that edge) holds the whole
// size, next to that edge and aligned with the other window's top (right,
// left) or left edge (below, above), moved along it as little as it takes.
// Where no side holds the whole size, on the side that holds the largest
// part of it, made as small as that room, when that is at least `least`;
// else right of it, moved onto the area as PlaceWithin does, over part of it.
QRect PlaceBeside(const QRect& beside, QSize designed, QSize least, const QRect& area);

// The screen that holds the largest part of the rectangle; the primary
// screen when none holds any of it.
QScreen* ScreenHolding(const QRect& rectangle);
