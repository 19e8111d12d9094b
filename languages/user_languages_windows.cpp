#include "user_languages.h"

#include <QLocale>
#include <QStringList>

// Windows keeps the user's display languages in its settings, which Qt reads.
std::vector<std::string> UserLanguages()
{
    std::vector<std::string> languages;
    for (const QString& name : QLocale::system().uiLanguages())
        languages.push_back(name.toStdString());
    return languages;
}
