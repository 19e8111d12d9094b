#pragma once

#include <QColor>

#include "colors.h"

// A TColor as Qt sees it; system colours come from the application palette.
QColor ToQColor(TColor color);
TColor FromQRgb(QRgb rgb);
