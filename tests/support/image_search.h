#pragma once

#include <QImage>
#include <vector>

// The rows at which part lies whole in whole, at its left edge: where a
// captioned picture put the picture it was made of.
inline std::vector<int> RowsHolding(const QImage& whole, const QImage& part)
{
    std::vector<int> rows;
    const QImage w = whole.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + p.height() <= w.height(); ++y)
        if (w.copy(0, y, p.width(), p.height()) == p)
            rows.push_back(y);
    return rows;
}

// Whether the rows [from, to) of the image hold a pixel darker than mid grey
// (text drawn there).
inline bool HasDarkPixels(const QImage& image, int from, int to)
{
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
