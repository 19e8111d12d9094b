#include "font_substitutes.h"

QString ScreenFace(const std::string& formFace)
{
    const QString face = QString::fromStdString(formFace);
    if (face != "MS Sans Serif" && face != "MS Shell Dlg" && face != "MS Shell Dlg 2")
        return face;
    // Without a narrow face the form keeps its own, and Qt its fallback.
    const QString narrow = NarrowFace();
    return narrow.isEmpty() ? face : narrow;
}
