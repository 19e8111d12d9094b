#include <QByteArray>
#include <QFontDatabase>

#include "font_substitutes.h"
#include "shipped_font.h"

QString NarrowFace()
{
    // A browser gives the program no fonts of the system: the narrow face is
    // built into the program (shipped_font.h) and registered the first time.
    static const bool registered =
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(ShippedFont), static_cast<qsizetype>(ShippedFontSize))) >= 0;
    return registered ? "Liberation Sans Narrow" : "";
}
