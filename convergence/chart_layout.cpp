/*
 * Divides a picture into legend, edge rows, plot and axis, and converts iterations and values to
 * pixels within them. The constructor works out the division once, from the top and the bottom
 * inward; the other methods only read it.
 */
#include "chart_layout.h"

#include <algorithm>
#include <cmath>

ChartLayout::ChartLayout(int width, int height, DecadeRange decades, int iterations, bool nanRow, bool infinityRow,
                         bool zeroRow)
    : width_(width), height_(height), iterations_(std::max(iterations, 1)), decades_(decades)
{
    int top = LegendHeight;
    // Each row shown pushes the plot down: with only the NaN row, its middle is at 22 + 8 = 30 and
    // top moves on to 38.
    if (nanRow) {
        nanRow_ = top + EdgeRowHeight / 2;
        top += EdgeRowHeight;
    }
    if (infinityRow) {
        infinityRow_ = top + EdgeRowHeight / 2;
        top += EdgeRowHeight;
    }
    // Half a label's height above the top decade, so that its label fits.
    top += 8;
    int bottom = height - AxisHeight;
    if (zeroRow) {
        bottom -= EdgeRowHeight;
        zeroRow_ = bottom + EdgeRowHeight / 2 + 4;
    }
    // The lower limits keep a tiny picture from giving a width of 0, by which IterationAt divides.
    plot_ = PixelBox{LeftMargin, top, std::max(width - LeftMargin - RightMargin, 1), std::max(bottom - top, 2)};
}

int ChartLayout::IterationX(int iteration) const
{
    // The middle of slice i - 1 of iterations_ equal slices.
    return plot_.left + static_cast<int>((2LL * iteration - 1) * plot_.width / (2LL * iterations_));
}

std::optional<int> ChartLayout::IterationAt(int X) const
{
    if (X < plot_.left || X > plot_.Right())
        return std::nullopt;
    // With 10 iterations on 100 pixels, offset 5 gives 50 / 100 + 1 = 1 and the last offset, 99,
    // gives 990 / 100 + 1 = 10.
    return static_cast<int>(1LL * (X - plot_.left) * iterations_ / plot_.width) + 1;
}

int ChartLayout::DecadeY(double decade) const
{
    // The range must not be empty, since the span is a divisor.
    const double span = decades_.high - decades_.low;
    const double fromTop = (decades_.high - decade) / span * (plot_.height - 1);
    return plot_.top + static_cast<int>(std::lround(fromTop));
}

std::optional<int> ChartLayout::ValueY(double value) const
{
    const ValueClass kind = Classify(value);
    if (kind == ValueClass::Positive)
        return DecadeY(DecadeOf(value));
    return EdgeRowY(kind);
}

// Two series land 4 pixels left and 4 right of the column, as -9 / 2 and 9 / 2 both round toward
// zero.
int ChartLayout::EdgeMarkX(int iteration, int series, int count) const
{
    // Twice the offset, so that an even count stays on whole pixels.
    return IterationX(iteration) + (2 * series - (count - 1)) * EdgeMarkSpacing / 2;
}

std::optional<int> ChartLayout::EdgeRowY(ValueClass kind) const
{
    switch (kind) {
    case ValueClass::Zero:
        return zeroRow_;
    case ValueClass::Infinite:
        return infinityRow_;
    case ValueClass::NotANumber:
        return nanRow_;
    case ValueClass::Positive:
        break;
    }
    return std::nullopt;
}
