#include "font_substitutes.h"

#include <QCoreApplication>
#include <QFontDatabase>

QString ScreenFace(const std::string& formFace)
{
    // Windows has the interface faces, so Qt would never substitute them:
    // the form asks for the narrow face itself, which the program ships as a
    // file of its own beside it (with its licence) and registers the first
    // time. Without that file the form keeps its own face.
    static const bool registered =
        QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                          "/LiberationSansNarrow-Regular.ttf") >= 0;
    const QString face = QString::fromStdString(formFace);
    if (registered && (face == "MS Sans Serif" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2"))
        return "Liberation Sans Narrow";
    return face;
}
