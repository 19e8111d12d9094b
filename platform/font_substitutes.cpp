#include "font_substitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // "MS Sans Serif" at 8 pt is a narrow bitmap face. Liberation Sans Narrow
    // (fonts-liberation) is a hinted TrueType face drawn for the screen and
    // fits a 22-character number into a 121-pixel field at 11 px, where the
    // fontconfig fallback DejaVu Sans needs 144 px. Nimbus Sans Narrow has
    // the same widths but is a print face with no hinting of its own.
    static const bool installed = [] {
        for (const char* face : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
            QFont::insertSubstitutions(face, QStringList{"Liberation Sans Narrow", "Nimbus Sans Narrow"});
        return true;
    }();
    (void)installed;
}
