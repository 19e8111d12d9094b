#include "decimal_separator.h"

#include <cstdlib>
#include <QLocale>
#include <QString>

std::string DecimalSeparator()
{
    // The C library here knows only the C locale: the separator comes from
    // Qt's table of locales instead, for the locale named as on POSIX (the
    // browser's first preferred language arrives as LANG, "de_DE.UTF-8").
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const QLocale locale(QString::fromUtf8(value).section('.', 0, 0));
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            return ".";
        return locale.decimalPoint().toStdString();
    }
    return ".";
}
