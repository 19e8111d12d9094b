/*
 * Fits a window's rectangle into an area, shrinking it before moving it, and finds the screen that
 * a rectangle overlaps most.
 */
#include "window_placement.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

QRect PlaceWithin(const QRect& designed, const QRect& area)
{
    const QSize size = designed.size().boundedTo(area.size());
    // The size is bounded first, so the upper limit is never below the lower one, which std::clamp
    // requires. In an area from 0 and 1920 wide, a window 400 wide designed at 1800 moves to 1520.
    const int left = std::clamp(designed.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(designed.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QScreen* ScreenHolding(const QRect& rectangle)
{
    QScreen* best = QGuiApplication::primaryScreen();
    long long largest = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rectangle);
        const long long part = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        // Strictly greater: on a tie the screen listed earlier stays, and without any overlap the
        // primary one.
        if (part > largest) {
            largest = part;
            best = screen;
        }
    }
    return best;
}
