#pragma once

#include <QColor>
#include <QSize>
#include <optional>

#include "convergence/convergence_chart.h"

class QFont;
class QImage;
class QPainter;

// The convergence chart drawn with QPainter, as ChartLayout places it: the
// legend, the decades' lines and labels, the iterations' axis, a dashed
// line at each rotation step, each series as a line through its points
// with a mark at each, and the marks of 0, INF and NAN on the edge rows,
// labelled with their words. Before the first click, a line that says so.
// The keyboard's cursor, where there is one, is a band over its iteration's
// column with a solid line through its middle and its number at the top.
void PaintChart(QPainter& painter, const ConvergenceChart& chart, QSize size, std::optional<int> cursor = {});

// The chart as a picture of that size in that font, as it is copied and
// saved.
QImage ChartPicture(const ConvergenceChart& chart, QSize size, const QFont& font);

// The colour of a series' line and marks.
QColor SeriesColor(SeriesId series);
// The colour of the line through the keyboard's cursor.
QColor CursorColor();
