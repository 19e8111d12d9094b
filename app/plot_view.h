#pragma once

#include <optional>
#include <string>

#include "vcl/controls.h"
#include "solver/vertex.h"

// What the plot offers besides its pixels: the point under the pointer, a
// description for a screen reader, and copying and saving the picture.

// The tooltip over pixel (X, Y): x and y of the pixel's middle in the
// method's coordinates, rounded to 3 decimals (a thousandth is 2.5 pixels),
// in the locale's notation: "x = 0,164\ny = -0,2".
std::string PlotPointText(int X, int Y);

// The plot's hint followed by where the newest point is: its x and y and its
// pixel, or that it lies outside the plot, or that none is drawn yet.
std::string PlotDescription(const std::string& hint, const std::optional<Vertex>& newest);

// Gives the plot its menu (Copy plot, Save plot as…, and Convergence… with
// Ctrl+K, which runs openConvergence), its tooltip (the point, then a line
// on the menu and Ctrl+K) and its description, which reads newest when a
// screen reader asks.
void ConnectPlotView(TImage& plot, const std::optional<Vertex>& newest, TNotifyEvent openConvergence);
