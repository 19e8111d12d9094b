#include "font_substitutes.h"

#include <QByteArray>
#include <QFontDatabase>

#include "shipped_font.h"

QString ScreenFace(const std::string& formFace)
{
    // A browser gives the program no fonts of the system: the narrow face is
    // built into the program (shipped_font.h) and registered the first time.
    static const bool registered =
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(ShippedFont), static_cast<qsizetype>(ShippedFontSize))) >= 0;
    const QString face = QString::fromStdString(formFace);
    if (registered && (face == "MS Sans Serif" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2"))
        return "Liberation Sans Narrow";
    return face;
}
