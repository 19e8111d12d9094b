#include "font_substitutes.h"

#include <QFont>
#include <QStringList>

QString ScreenFace(const std::string& formFace)
{
    // Qt is told which installed faces stand in for the missing interface
    // faces, so a form keeps its face name. Liberation Sans Narrow
    // (fonts-liberation) is a hinted TrueType face drawn for the screen,
    // where the fontconfig fallback DejaVu Sans needs 144 px for the longest
    // number. Nimbus Sans Narrow has the same widths but is a print face with
    // no hinting of its own.
    static const bool installed = [] {
        for (const char* face : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
            QFont::insertSubstitutions(face, QStringList{"Liberation Sans Narrow", "Nimbus Sans Narrow"});
        return true;
    }();
    (void)installed;
    return QString::fromStdString(formFace);
}
