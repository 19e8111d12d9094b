#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

class QAction;
class QImage;
class QWidget;

// For the program's own windows beside its forms, which are no form's
// controls (the convergence chart): what TForm and TImage do for theirs
// with the desktop or the page, so that such a window reaches the platform
// only through this layer.

// Where a window of outer size `designed` goes beside the window whose outer
// rectangle is `beside`, on the screen that holds most of that window:
// over none of it where there is room, else as small as `least` allows
// (PlaceBeside of platform/window_placement.h).
QRect PlaceBesideWindow(const QRect& beside, QSize designed, QSize least);

// The picture onto the clipboard as a PNG; throws Exception, in the user's
// language, where the system does not allow it.
void CopyPictureToClipboard(const QImage& picture);

// The picture as a PNG file of that name, or in a browser as a download of
// that name; throws Exception with the reason when it fails.
void SavePictureToFile(const QImage& picture, const std::string& FileName);

// The menu of the actions at the screen position, over parent, as a
// TImage's right button opens its own.
void PopupMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent);

// In a browser, scrolls the page so that the window's place on its canvas is
// in view; on a desktop, where it is on the screen already, nothing.
void BringWindowIntoView(QWidget* window);
