#include "own_windows.h"

#include <QScreen>

#include "platform/screen.h"
#include "platform/window_placement.h"

QRect PlaceBesideWindow(const QRect& beside, QSize designed, QSize least)
{
    return PlaceBeside(beside, designed, least, ScreenHolding(beside)->availableGeometry());
}

void CopyPictureToClipboard(const QImage& picture) { CopyImageToClipboard(picture); }

void SavePictureToFile(const QImage& picture, const std::string& FileName) { WriteImageFile(picture, FileName); }

void PopupMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent)
{
    ShowContextMenu(actions, globalPosition, parent);
}

void BringWindowIntoView(QWidget* window) { BringIntoView(window); }
