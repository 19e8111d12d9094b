/*
 * Forwards to the platform layer, adding the available area of the screen that holds the
 * neighbouring window.
 */
#include "own_windows.h"

#include <QScreen>

#include "platform/screen.h"
#include "platform/window_placement.h"

QRect PlaceBesideWindow(const QRect& beside, QSize designed, QSize least)
{
    return PlaceBeside(beside, designed, least, ScreenHolding(beside)->availableGeometry());
}

void BringWindowIntoView(QWidget* window) { BringIntoView(window); }
