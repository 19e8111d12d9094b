#pragma once

#include <optional>

#include "convergence/log_scale.h"

// A rectangle of pixels: columns left to left + width - 1, rows top to
// top + height - 1, y growing downward.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }
};

// Where each part of the chart goes in a picture of the given size: the
// legend along the top; then a row for NaN marks and one for infinite
// marks where a series has such values; the log-scale plot, its decades
// labelled on the left; a row for zeros below it; and the iterations' axis
// at the bottom. Iteration i (from 1) has its column in the middle of the
// i-th of equal slices of the plot's width.
class ChartLayout {
public:
    static constexpr int LegendHeight = 22;
    static constexpr int EdgeRowHeight = 16;
    static constexpr int LeftMargin = 72;
    static constexpr int RightMargin = 16;
    static constexpr int AxisHeight = 40;

    ChartLayout(int width, int height, DecadeRange decades, int iterations, bool nanRow, bool infinityRow,
                bool zeroRow);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Iterations() const { return iterations_; }
    const DecadeRange& Decades() const { return decades_; }

    // The log-scale area: 10^high on its top row, 10^low on its bottom row.
    PixelBox Plot() const { return plot_; }

    // The column of iteration i (from 1).
    int IterationX(int iteration) const;
    // The iteration whose slice holds column X; none left or right of the plot.
    std::optional<int> IterationAt(int X) const;

    // The row of a decade (a whole or fractional power of ten).
    int DecadeY(double decade) const;
    // The row of a value's mark: on the scale for a positive one, else the
    // middle of its edge row. A class without its row has none.
    std::optional<int> ValueY(double value) const;
    // The middle row of an edge row (Zero, Infinite, NotANumber), if shown.
    std::optional<int> EdgeRowY(ValueClass kind) const;
    // The column of the mark of the series-th of `count` series (from 0) in
    // iteration i on an edge row, where all their marks would otherwise
    // meet: side by side, a mark's width apart, around the iteration's column.
    int EdgeMarkX(int iteration, int series, int count) const;
    static constexpr int EdgeMarkSpacing = 9;

private:
    int width_, height_, iterations_;
    DecadeRange decades_;
    PixelBox plot_;
    std::optional<int> nanRow_, infinityRow_, zeroRow_;
};
