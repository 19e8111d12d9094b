#include <QFontDatabase>
#include <QStringList>

#include "font_substitutes.h"

QString NarrowFace()
{
    // Linux has none of the interface faces, so the form asks for the first
    // installed narrow face itself. (Asking for the missing face, or for a
    // face with substitutes, has Qt search fontconfig for fallbacks at every
    // start.) Liberation Sans Narrow (fonts-liberation) is a hinted TrueType
    // face drawn for the screen, where the fontconfig fallback DejaVu Sans
    // needs 144 px for the longest number. Nimbus Sans Narrow has the same
    // widths but is a print face with no hinting of its own.
    static const QString narrowFace = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* face : {"Liberation Sans Narrow", "Nimbus Sans Narrow"})
            if (installed.contains(face))
                return QString(face);
        return QString();
    }();
    return narrowFace;
}
