#pragma once

#include <QRect>

class QScreen;

// Where a window goes whose outer rectangle is designed to be `designed`, on
// a screen whose available area (without task bars or panels) is `area`:
// exactly there when it lies wholly in the area; else moved in by as little
// as it takes, and, where it is wider or taller than the area, made as wide
// or tall as the area.
QRect PlaceWithin(const QRect& designed, const QRect& area);

// The screen that holds the largest part of the rectangle; the primary
// screen when none holds any of it.
QScreen* ScreenHolding(const QRect& rectangle);
