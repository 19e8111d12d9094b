#include "translations.h"

#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "messages/translated_text.h"
#include "user_languages.h"

namespace {

std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

std::string LookUp(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

// "de" for "de_DE.UTF-8@euro" or "de"; "" for C, POSIX and names Qt cannot read.
std::string LanguageCode(const std::string& name)
{
    const QLocale locale(QString::fromStdString(name));
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return "";
    return QLocale::languageToCode(locale.language()).toStdString();
}

}  // namespace

std::string InstallTranslations()
{
    RemoveTranslations();
    SetTextLookup(LookUp);
    for (const std::string& name : UserLanguages()) {
        const std::string code = LanguageCode(name);
        // English is what the texts are written in: it ends the search.
        if (code == "en")
            return "";
        if (code.empty())
            continue;
        // The catalogues are built into the program as resources
        // (translations/CMakeLists.txt).
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromStdString(":/i18n/trisecant_" + code + ".qm")))
            continue;
        programTranslator = std::move(translator);
        QCoreApplication::installTranslator(programTranslator.get());
        // Debian's qt6-translations-l10n; without it Qt's texts stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QString::fromStdString("qtbase_" + code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qtTranslator = std::move(qt);
            QCoreApplication::installTranslator(qtTranslator.get());
        }
        return code;
    }
    return "";
}

void RemoveTranslations()
{
    for (auto* translator : {&programTranslator, &qtTranslator})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
}
