#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// For the program's own windows beside its forms, which are no form's
// controls (the convergence chart): what TForm does for its window with the
// desktop or the page, so that such a window reaches the platform only
// through this layer. Their pictures are PictureViews (picture_view.h).

// Where a window of outer size `designed` goes beside the window whose outer
// rectangle is `beside`, on the screen that holds most of that window:
// over none of it where there is room, else as small as `least` allows
// (PlaceBeside of platform/window_placement.h).
QRect PlaceBesideWindow(const QRect& beside, QSize designed, QSize least);

// In a browser, scrolls the page so that the window's place on its canvas is
// in view; on a desktop, where it is on the screen already, nothing.
void BringWindowIntoView(QWidget* window);
