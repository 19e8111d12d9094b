#include <QCoreApplication>
#include <QFontDatabase>

#include "font_substitutes.h"

QString NarrowFace()
{
    // Windows has the interface faces, so Qt would never substitute them:
    // the form asks for the narrow face itself, which the program ships as a
    // file of its own beside it (with its licence) and registers the first
    // time.
    static const bool registered = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                                                     "/LiberationSansNarrow-Regular.ttf") >= 0;
    return registered ? "Liberation Sans Narrow" : "";
}
