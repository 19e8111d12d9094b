/*
 * Works out window rectangles by plain arithmetic and picks the screen a rectangle belongs to.
 * PlaceWithin is the base: PlaceBeside calls it once with a side's room as the area, to slide the
 * window along the edge, and again with the whole area when no side will do. Neither keeps state
 * or asks the system anything; only ScreenHolding reads Qt's screen list, so it needs the running
 * application.
 */
#include "window_placement.h"

#include <algorithm>
#include <optional>
#include <QGuiApplication>
#include <QScreen>

QRect PlaceWithin(const QRect& designed, const QRect& area)
{
    // Shrinking comes first: it keeps each upper bound below from falling under its lower bound,
    // which std::clamp requires.
    const QSize size = designed.size().boundedTo(area.size());
    // Left plus width is used because QRect::right() is one less than that.
    const int left = std::clamp(designed.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(designed.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QRect PlaceBeside(const QRect& beside, QSize designed, QSize least, const QRect& area)
{
    struct Side {
        QRect room;
        // The upper-left corner next to the edge for a window of that size.
        QPoint (*corner)(const QRect& beside, QSize size);
    };
    // The order decides ties and the fallback, which uses the first entry. QRect takes both
    // corners as inclusive, hence the + 1 and - 1 that keep the other window's own edge out of the
    // room.
    const Side sides[] = {
        {QRect(QPoint(beside.right() + 1, area.top()), area.bottomRight()),
         [](const QRect& b, QSize) { return QPoint(b.right() + 1, b.top()); }},
        {QRect(area.topLeft(), QPoint(beside.left() - 1, area.bottom())),
         [](const QRect& b, QSize size) { return QPoint(b.left() - size.width(), b.top()); }},
        {QRect(QPoint(area.left(), beside.bottom() + 1), area.bottomRight()),
         [](const QRect& b, QSize) { return QPoint(b.left(), b.bottom() + 1); }},
        {QRect(area.topLeft(), QPoint(area.right(), beside.top() - 1)),
         [](const QRect& b, QSize size) { return QPoint(b.left(), b.top() - size.height()); }},
    };
    // The whole size is the largest a room can give: the first side that
    // gives it wins.
    std::optional<QRect> largest;
    for (const Side& side : sides) {
        // The other window reaches or passes this edge of the area.
        if (side.room.isEmpty())
            continue;
        const QSize size = designed.boundedTo(side.room.size());
        const bool largeEnough = size.width() >= least.width() && size.height() >= least.height();
        // Strictly larger, so an earlier side keeps a tie; 1LL makes the products 64-bit.
        if (largeEnough &&
            (!largest || 1LL * size.width() * size.height() > 1LL * largest->width() * largest->height()))
            largest = PlaceWithin(QRect(side.corner(beside, size), size), side.room);
    }
    if (largest)
        return *largest;
    return PlaceWithin(QRect(sides[0].corner(beside, designed), designed), area);
}

QScreen* ScreenHolding(const QRect& rectangle)
{
    QScreen* best = QGuiApplication::primaryScreen();
    long long largest = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rectangle);
        // Rectangles that don't meet count as zero, which never beats the start value, so the
        // primary screen stays.
        const long long part = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        if (part > largest) {
            largest = part;
            best = screen;
        }
    }
    return best;
}
