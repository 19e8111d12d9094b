/*
 * Paints the convergence chart with whatever QPainter it is handed, so a widget and a picture in
 * memory share one drawing path. PaintChart obtains a ChartLayout for the given size and passes it
 * to the helpers, which take their positions from it. The order of the calls is the layering:
 * background, cursor band, scale, axis, legend, series, cursor line. The helpers share the
 * painter's state and restore none of it, so each sets the pens it needs; the font is the
 * caller's.
 */
#include "convergence_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <string>
#include <vector>

#include "messages/translated_text.h"

namespace {

const QColor gridColor(225, 225, 225);
const QColor axisColor(80, 80, 80);
const QColor rotationColor(150, 150, 150);
const QColor cursorBand(255, 236, 170);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A mark of its series' shape, 7 pixels across, centred on the point: the
// shapes tell the series apart without their colours.
void DrawMark(QPainter& painter, SeriesId series, QPointF centre)
{
    // The pen stays off after the call, so a caller that goes on to draw lines or text must set
    // one again, as PaintLegend does.
    painter.setPen(Qt::NoPen);
    painter.setBrush(SeriesColor(series));
    QPainterPath path;
    switch (series) {
    case SeriesId::Error:
        path.addEllipse(centre, 3.5, 3.5);
        break;
    case SeriesId::OtherRootDistance:
        path.moveTo(centre + QPointF(0, -4.5));
        path.lineTo(centre + QPointF(4.5, 0));
        path.lineTo(centre + QPointF(0, 4.5));
        path.lineTo(centre + QPointF(-4.5, 0));
        path.closeSubpath();
        break;
    case SeriesId::SqT:
        // Starting 3 before the centre with a side of 7 puts the centre's own pixel in the middle:
        // a centre at 100 covers the pixels 97 to 103.
        path.addRect(QRectF(centre - QPointF(3, 3), QSizeF(7, 7)));
        break;
    case SeriesId::Sq:
        path.moveTo(centre + QPointF(0, -4));
        path.lineTo(centre + QPointF(4.5, 3.5));
        path.lineTo(centre + QPointF(-4.5, 3.5));
        path.closeSubpath();
        break;
    }
    painter.drawPath(path);
}

std::string LegendName(SeriesId series)
{
    switch (series) {
    case SeriesId::Error:
        return TranslatedText("Convergence", "error");
    case SeriesId::OtherRootDistance:
        return TranslatedText("Convergence", "distance from (-1, -1)");
    case SeriesId::SqT:
        return "SqT";
    case SeriesId::Sq:
        return "Sq";
    }
    // Reached only by a value outside the four cases; the legend entry then has an empty name.
    return {};
}

// Lays the entries out from left to right with x as the running edge, so hiding a series closes
// its gap.
void PaintLegend(QPainter& painter, const ConvergenceChart& chart, const ChartLayout& layout)
{
    const QFontMetrics metrics(painter.font());
    int x = layout.Plot().left;
    const int middle = ChartLayout::LegendHeight / 2;
    for (SeriesId series : chart.Visible()) {
        painter.setPen(QPen(SeriesColor(series), 1.5));
        painter.drawLine(x, middle, x + 16, middle);
        DrawMark(painter, series, QPointF(x + 8, middle));
        painter.setPen(axisColor);
        const QString name = Q(LegendName(series));
        // drawText takes the baseline, so about half the ascent is added to centre the name on the
        // sample line: with middle 10 and ascent 12 the baseline is 15.
        painter.drawText(x + 20, middle + metrics.ascent() / 2 - 1, name);
        // 20 for the sample and its gap, then the name, then 14 before the next entry: a name 30
        // wide moves x by 64.
        x += 20 + metrics.horizontalAdvance(name) + 14;
    }
    // A single entry explains all the dashed lines, so the loop stops at the first rotation and
    // adds nothing when there is none.
    for (const IterationRecord& r : chart.Iterations())
        if (r.rotation) {
            painter.setPen(QPen(rotationColor, 1, Qt::DashLine));
            painter.drawLine(x + 4, middle - 6, x + 4, middle + 6);
            painter.setPen(axisColor);
            painter.drawText(x + 10, middle + metrics.ascent() / 2 - 1,
                             Q(TranslatedText("Convergence", "rotation step (povorot)")));
            break;
        }
}

void PaintScale(QPainter& painter, const ChartLayout& layout)
{
    const QFontMetrics metrics(painter.font());
    const PixelBox plot = layout.Plot();
    const DecadeRange decades = layout.Decades();
    const int step = LabelStep(decades, plot.height, metrics.height());
    for (int k = decades.low; k <= decades.high; ++k) {
        const int y = layout.DecadeY(k);
        painter.setPen(gridColor);
        painter.drawLine(plot.left, y, plot.Right(), y);
        // Every step-th decade, counted from the top one, which is always labelled.
        if ((decades.high - k) % step != 0)
            continue;
        // With high = 2 and step = 3 the decades 2, -1 and -4 get here; the others keep just their
        // grid line. As k never exceeds high, the remainder is never negative.
        painter.setPen(axisColor);
        painter.drawLine(plot.left - 4, y, plot.left, y);
        const QString label = Q(DecadeLabel(k));
        // Subtracting the width aligns the labels on the right, 3 pixels clear of the 4-pixel
        // tick.
        painter.drawText(plot.left - 7 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1, label);
    }
    // The edge rows and their words.
    for (ValueClass kind : {ValueClass::NotANumber, ValueClass::Infinite, ValueClass::Zero}) {
        // The layout gives no row for a kind it has no place for, and then neither line nor word
        // is drawn.
        const auto y = layout.EdgeRowY(kind);
        if (!y)
            continue;
        painter.setPen(QPen(gridColor, 1, Qt::DotLine));
        painter.drawLine(plot.left, *y, plot.Right(), *y);
        painter.setPen(axisColor);
        const QString word = Q(ConvergenceChart::EdgeWord(kind));
        painter.drawText(plot.left - 7 - metrics.horizontalAdvance(word), *y + metrics.ascent() / 2 - 1, word);
    }
    // The axes come last because the grid lines start on the left one and would otherwise paint
    // over it.
    painter.setPen(axisColor);
    painter.drawLine(plot.left, plot.top, plot.left, plot.Bottom());
    painter.drawLine(plot.left, plot.Bottom(), plot.Right(), plot.Bottom());
}

void PaintIterationAxis(QPainter& painter, const ChartLayout& layout)
{
    const QFontMetrics metrics(painter.font());
    const PixelBox plot = layout.Plot();
    const int base = layout.Height() - ChartLayout::AxisHeight;
    const int slice = plot.width / layout.Iterations();
    // Every iteration labelled where "20" fits in a slice, else every second or fifth.
    const int wide = metrics.horizontalAdvance("20") + 4;
    // With wide = 20, a slice of 25 labels every iteration, a slice of 12 every second (24 fits)
    // and a slice of 8 every fifth (16 does not).
    const int every = slice >= wide ? 1 : 2 * slice >= wide ? 2 : 5;
    painter.setPen(axisColor);
    for (int i = 1; i <= layout.Iterations(); ++i) {
        const int x = layout.IterationX(i);
        painter.drawLine(x, plot.Bottom(), x, plot.Bottom() + 3);
        // The first iteration is labelled whatever the spacing: every = 5 gives 1, 5, 10 and so
        // on.
        if (i % every != 0 && i != 1)
            continue;
        const QString label = QString::number(i);
        painter.drawText(x - metrics.horizontalAdvance(label) / 2, base + 4 + metrics.ascent(), label);
    }
    const QString title = Q(TranslatedText("Convergence", "iteration"));
    painter.drawText(plot.left + (plot.width - metrics.horizontalAdvance(title)) / 2,
                     base + 6 + metrics.height() + metrics.ascent(), title);
}

// Under everything, the band of the cursor's column.
void PaintCursorBand(QPainter& painter, const ChartLayout& layout, int iteration)
{
    const PixelBox plot = layout.Plot();
    const int slice = plot.width / layout.Iterations();
    // Half a slice to the left centres the band on the column: a slice of 25 starts 12 pixels
    // before the iteration's x and ends 12 after it.
    painter.fillRect(QRect(layout.IterationX(iteration) - slice / 2, plot.top, slice, plot.height), cursorBand);
}

// Over everything, its line and number.
void PaintCursorLine(QPainter& painter, const ChartLayout& layout, int iteration)
{
    const PixelBox plot = layout.Plot();
    const int x = layout.IterationX(iteration);
    // PaintSeries runs with antialiasing on, which could blur the edges of this upright line. The
    // flat cap keeps its ends from reaching past the plot.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(CursorColor(), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, plot.top, x, plot.Bottom());
    const QFontMetrics metrics(painter.font());
    painter.drawText(x + 4, plot.top + metrics.ascent(), QString::number(iteration));
}

void PaintSeries(QPainter& painter, const ConvergenceChart& chart, const ChartLayout& layout)
{
    const PixelBox plot = layout.Plot();
    // Rotation steps first, under everything.
    painter.setPen(QPen(rotationColor, 1, Qt::DashLine));
    // The index counts from 0 and the layout's iterations from 1, hence the + 1 here and in the
    // loops below.
    for (std::size_t i = 0; i < chart.Iterations().size(); ++i)
        if (chart.Iterations()[i].rotation) {
            const int x = layout.IterationX(static_cast<int>(i) + 1);
            painter.drawLine(x, ChartLayout::LegendHeight, x, plot.Bottom());
        }
    // The lines join neighbouring points on the scale; a mark on an edge row
    // stands alone.
    for (SeriesId series : chart.Visible()) {
        painter.setPen(QPen(SeriesColor(series), 1.5));
        const auto values = chart.Values(series);
        for (std::size_t i = 1; i < values.size(); ++i) {
            // A zero, infinite or NaN value breaks the line on both sides: 0.1, 0, 0.001 gives no
            // segment at all. The unchecked dereferences of ValueY below also rely on this test.
            if (Classify(values[i - 1]) != ValueClass::Positive || Classify(values[i]) != ValueClass::Positive)
                continue;
            painter.drawLine(QPointF(layout.IterationX(static_cast<int>(i)), *layout.ValueY(values[i - 1])),
                             QPointF(layout.IterationX(static_cast<int>(i) + 1), *layout.ValueY(values[i])));
        }
    }
    // On an edge row the marks of one iteration stand side by side.
    const std::vector<SeriesId> visible = chart.Visible();
    // Marks get a pass of their own after all the lines, so that no series' line crosses another's
    // mark. k and count cover the visible series only, so switching one off changes the places on
    // the edge rows.
    const int count = static_cast<int>(visible.size());
    for (int k = 0; k < count; ++k) {
        const auto values = chart.Values(visible[static_cast<std::size_t>(k)]);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int iteration = static_cast<int>(i) + 1;
            const auto y = layout.ValueY(values[i]);
            if (!y)
                continue;
            // Positive values keep the column's middle, where the lines meet.
            const int x = Classify(values[i]) == ValueClass::Positive ? layout.IterationX(iteration)
                                                                      : layout.EdgeMarkX(iteration, k, count);
            DrawMark(painter, visible[static_cast<std::size_t>(k)], QPointF(x, *y));
        }
    }
}

}  // namespace

QColor CursorColor() { return QColor(200, 110, 0); }

QColor SeriesColor(SeriesId series)
{
    switch (series) {
    case SeriesId::Error:
        return QColor(0, 0, 0);
    case SeriesId::OtherRootDistance:
        return QColor(200, 0, 0);
    case SeriesId::SqT:
        return QColor(0, 130, 0);
    case SeriesId::Sq:
        return QColor(0, 80, 220);
    }
    return {};
}

void PaintChart(QPainter& painter, const ConvergenceChart& chart, QSize size, std::optional<int> cursor)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const ChartLayout layout = chart.Layout(size.width(), size.height());
    // An empty chart ends here with its sentence, before the helpers that divide by the number of
    // iterations.
    if (chart.Empty()) {
        painter.setPen(axisColor);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, Q(chart.OrderSentence()));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A cursor outside the layout's iterations is ignored rather than clamped: 0, or 21 of 20,
    // paints neither band nor line.
    const bool hasCursor = cursor && *cursor >= 1 && *cursor <= layout.Iterations();
    if (hasCursor)
        PaintCursorBand(painter, layout, *cursor);
    PaintScale(painter, layout);
    PaintIterationAxis(painter, layout);
    PaintLegend(painter, chart, layout);
    // Smoothing is for the slanted lines and the marks; the grid and axes above are upright or
    // level and stay sharp without it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintSeries(painter, chart, layout);
    if (hasCursor)
        PaintCursorLine(painter, layout, *cursor);
}

// Passes no cursor, so the picture never shows one. The new image's pixels are uninitialised until
// PaintChart fills the whole size with white, and the font has to be set before painting because
// the helpers measure their texts with it.
QImage ChartPicture(const ConvergenceChart& chart, QSize size, const QFont& font)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setFont(font);
    PaintChart(painter, chart, size);
    return picture;
}
