/*
 * Converts between Qt's colours and a TColor, which holds red in its lowest byte, then green, then
 * blue: 0x0000FF is pure red.
 */
#include "qt_colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    if ((color & clSystemColor) == clSystemColor) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFF) {
        case clBtnFace & 0xFF:
            return palette.color(QPalette::Button);
        case clWindowText & 0xFF:
            return palette.color(QPalette::WindowText);
        // System colours not listed above get the window background.
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQRgb(QRgb rgb) { return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)); }
