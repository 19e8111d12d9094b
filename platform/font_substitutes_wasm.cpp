#include <QFontDatabase>

#include "font_substitutes.h"

QString NarrowFace()
{
    // A browser gives the program no fonts of the system: the narrow face is
    // built into the program as a resource (platform/CMakeLists.txt) and
    // registered the first time.
    static const bool registered = QFontDatabase::addApplicationFont(":/fonts/LiberationSansNarrow-Regular.ttf") >= 0;
    return registered ? "Liberation Sans Narrow" : "";
}
