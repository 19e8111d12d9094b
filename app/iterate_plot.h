#pragma once

#include "vcl/controls.h"

// The root (0, 0) as a red pixel at (500, 500); it is drawn at the start of
// every run.
void DrawRootMarker(TCanvas& canvas);

// One iterate as a black pixel at its mapped place; a point off the surface,
// or one that does not map to a pixel index at all, draws nothing.
void DrawIterate(TCanvas& canvas, double x, double y);
