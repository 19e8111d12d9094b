/*
 * Draws the icon at one size by painting over a pixel buffer, back to front. DrawIcon takes the
 * measures from the rules, ToPixels and SquareStart turn design coordinates into pixels, and
 * Canvas does the clipping and colour mixing. Triangle edges go through SharpLine or SmoothLine
 * depending on the rules; squares are filled at full coverage in both cases. The finished buffer
 * is moved out at the end.
 */
#include "icon_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

class Canvas {
public:
    explicit Canvas(int size) : picture_{size, std::vector<unsigned>(static_cast<std::size_t>(size * size))} {}

    // Lays a colour over a pixel with the given coverage, from 0 to 1.
    void Blend(int x, int y, unsigned rgb, double coverage)
    {
        // Pixels outside the picture are dropped here, so the line and rectangle code need not
        // clip.
        if (x < 0 || y < 0 || x >= picture_.size || y >= picture_.size || coverage <= 0)
            return;
        unsigned& pixel = picture_.pixels[static_cast<std::size_t>(y * picture_.size + x)];
        if (coverage >= 1) {
            pixel = rgb;
            return;
        }
        unsigned mixed = 0;
        // Blue, green and red are mixed separately. Black over white at coverage 0.5 gives 127.5
        // per channel, rounded to 128.
        for (int shift = 0; shift <= 16; shift += 8) {
            const double below = (pixel >> shift) & 0xFF;
            const double above = (rgb >> shift) & 0xFF;
            mixed |= static_cast<unsigned>(std::lround(below + (above - below) * coverage)) << shift;
        }
        pixel = mixed;
    }

    void FillRect(int left, int top, int width, int height, unsigned rgb)
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                Blend(x, y, rgb, 1);
    }

    // Moves the pixels out, so this must be the last use of the canvas.
    IconPicture Take() { return std::move(picture_); }

private:
    IconPicture picture_;
};

// One pixel per step along the longer axis, from one pixel to another.
void SharpLine(Canvas& canvas, int x0, int y0, int x1, int y1, unsigned rgb)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    // Bresenham's method with one error term for both axes; dy is kept negative so that the same
    // sums serve every direction. From (0, 0) to (2, 1) the error starts at 1, and the pixels set
    // are (0, 0), (1, 1) and (2, 1).
    int error = dx + dy;
    for (;;) {
        canvas.Blend(x0, y0, rgb, 1);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once before both tests, because the first one changes error and the second must
        // still judge the old value.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    // The share of the way from a to b nearest to the point, clamped so that points beyond an end
    // measure to that end; this makes the round caps. The ends must differ, or the division is by
    // zero.
    const double along = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + along * dx), py - (ay + along * dy));
}

// A stroke of the given width with round ends, its coverage sampled on a
// grid of points inside each pixel.
void SmoothLine(Canvas& canvas, double ax, double ay, double bx, double by, double width, unsigned rgb)
{
    constexpr int Samples = 8;
    const double reach = width / 2;
    // The box around the stroke, widened by half its width, bounds the pixels to sample.
    const int left = static_cast<int>(std::floor(std::min(ax, bx) - reach));
    const int right = static_cast<int>(std::ceil(std::max(ax, bx) + reach));
    const int top = static_cast<int>(std::floor(std::min(ay, by) - reach));
    const int bottom = static_cast<int>(std::ceil(std::max(ay, by) + reach));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (DistanceToSegment(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples, ax, ay, bx, by) <= reach)
                        ++inside;
            // There are 64 samples per pixel, so 16 inside give a coverage of 0.25.
            canvas.Blend(x, y, rgb, static_cast<double>(inside) / (Samples * Samples));
        }
}

int PixelOf(double designCoordinate, const SizeRules& rules)
{
    return static_cast<int>(std::floor(ToPixels(designCoordinate, rules)));
}

void DrawEdges(Canvas& canvas, const SizeRules& rules)
{
    constexpr int count = static_cast<int>(std::size(TriangleVertices));
    for (int i = 0; i < count; ++i) {
        const DesignPoint a = TriangleVertices[i];
        // The remainder leads from the last vertex back to the first and closes the triangle.
        const DesignPoint b = TriangleVertices[(i + 1) % count];
        if (rules.smooth)
            SmoothLine(canvas, ToPixels(a.x, rules), ToPixels(a.y, rules), ToPixels(b.x, rules), ToPixels(b.y, rules),
                       rules.edge, Edge.rgb);
        else  // from the pixel that holds one vertex to the pixel that holds the next
            SharpLine(canvas, PixelOf(a.x, rules), PixelOf(a.y, rules), PixelOf(b.x, rules), PixelOf(b.y, rules),
                      Edge.rgb);
    }
}

void DrawSquare(Canvas& canvas, const SizeRules& rules, DesignPoint at, int side, unsigned rgb)
{
    canvas.FillRect(SquareStart(at.x, rules, side), SquareStart(at.y, rules, side), side, side, rgb);
}

}  // namespace

double ToPixels(double designCoordinate, const SizeRules& rules)
{
    // At size 16 with inset 1 the frame spans 14 pixels, so 12.5 falls at 1 + 12.5 * 14 / 32 =
    // 6.46875.
    return rules.inset + designCoordinate * (rules.size - 2 * rules.inset) / DesignFrame;
}

int SquareStart(double designCoordinate, const SizeRules& rules, int side)
{
    // For that point and a side of 2 the start is 5.46875, rounded to 5, and the square covers
    // pixels 5 and 6.
    return static_cast<int>(std::lround(ToPixels(designCoordinate, rules) - side / 2.0));
}

IconPicture DrawIcon(const SizeRules& rules)
{
    Canvas canvas(rules.size);
    const int size = rules.size;
    // Grey fills the whole picture and white then covers all but the frame. Later shapes hide
    // earlier ones, so the squares must follow the edges.
    canvas.FillRect(0, 0, size, size, Frame.rgb);
    canvas.FillRect(rules.frame, rules.frame, size - 2 * rules.frame, size - 2 * rules.frame, Paper.rgb);
    DrawEdges(canvas, rules);
    for (const DesignPoint vertex : TriangleVertices)
        DrawSquare(canvas, rules, vertex, rules.vertex, Vertex.rgb);
    DrawSquare(canvas, rules, Root, rules.root, RootMark.rgb);
    // rules.iterates must not exceed the length of Iterates.
    for (int i = 0; i < rules.iterates; ++i)
        DrawSquare(canvas, rules, Iterates[i], rules.iterate, Iterate.rgb);
    return canvas.Take();
}
