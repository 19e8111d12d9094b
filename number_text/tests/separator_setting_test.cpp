// The conversion error's words on where the decimal separator is chosen:
// on Windows the Region settings' "Regional format", in a browser its
// preferred language, elsewhere the locale (LC_NUMERIC), in each of the
// program's languages. Every build makes this
// program once for each system's file (TESTED_SYSTEM), with the catalogues
// that the program links in, and each runs the rows of its system.
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "messages/translated_text.h"
#include "number_text/conversion_error.h"

namespace {

std::unique_ptr<QTranslator> catalogue;

std::string FromCatalogue(const char* context, const char* source)
{
    const QString text = catalogue->translate(context, source);
    return text.isEmpty() ? source : text.toStdString();
}

// The program's texts in a language ("" is English, their own).
void UseLanguage(const std::string& language)
{
    catalogue.reset();
    SetTextLookup(nullptr);
    if (language.empty())
        return;
    catalogue = std::make_unique<QTranslator>();
    ASSERT_TRUE(catalogue->load(QString::fromStdString(":/i18n/trisecant_" + language + ".qm"))) << language;
    SetTextLookup(FromCatalogue);
}

std::string Message(const std::string& separator)
{
    return EConvertError(EConvertError::Fault::NotANumber, "abc", separator).Message;
}

constexpr const char* Nbsp = "\u00A0";

TEST(SeparatorSetting, TheMessageNamesWhereThisSystemChoosesIt)
{
    // "'abc' is not a number" and "written with a decimal comma, as in 0,5; "
    // in each language, then the system's own words.
    const struct {
        std::string language, comma;
    } languages[] = {
        {"", "'abc' is not a valid floating point value. Numbers are written with a decimal comma here, as in 0,5; "},
        {"de",
         "„abc“ ist keine gültige Gleitkommazahl. Zahlen werden hier mit einem Dezimalkomma geschrieben, etwa 0,5; "},
        {"fr", std::string("«") + Nbsp + "abc" + Nbsp +
                   "» n’est pas un nombre à virgule flottante valide. Ici, les "
                   "nombres s’écrivent avec une virgule décimale, par exemple 0,5" +
                   Nbsp + "; "},
        {"es",
         "«abc» no es un valor de coma flotante válido. Aquí los números se escriben con coma decimal, como 0,5; "},
        {"ru", "«abc» не является допустимым числом с плавающей запятой. Числа здесь пишутся с десятичной запятой, "
               "например 0,5; "},
    };
    const struct {
        std::string system, language, words;
    } rows[] = {
        {"posix", "", "the locale (LC_NUMERIC) decides this."},
        {"posix", "de", "das legt die Locale (LC_NUMERIC) fest."},
        {"posix", "fr", "la locale (LC_NUMERIC) en décide."},
        {"posix", "es", "lo determina la configuración regional (LC_NUMERIC)."},
        {"posix", "ru", "так задано в локали (LC_NUMERIC)."},
        {"windows", "", "the Regional format of the Region settings decides this."},
        {"windows", "de", "das legt „Regionales Format“ in den Einstellungen „Region“ fest."},
        {"windows", "fr",
         std::string("le «") + Nbsp + "Format régional" + Nbsp + "» des paramètres «" + Nbsp + "Région" + Nbsp +
             "» en décide."},
        {"windows", "es", "lo determina el «Formato regional» de la configuración «Región»."},
        {"windows", "ru", "так задано в параметре «Формат региона» раздела «Регион»."},
        {"wasm", "", "the browser's preferred language decides this."},
        {"wasm", "de", "das legt die bevorzugte Sprache des Browsers fest."},
        {"wasm", "fr", "la langue préférée du navigateur en décide."},
        {"wasm", "es", "lo determina el idioma preferido del navegador."},
        {"wasm", "ru", "так задано предпочитаемым языком браузера."},
    };
    const std::string system = TESTED_SYSTEM;
    ASSERT_TRUE(system == "posix" || system == "windows" || system == "wasm") << TESTED_SYSTEM;
    for (const auto& row : rows) {
        if (row.system != TESTED_SYSTEM)
            continue;
        SCOPED_TRACE(row.system + ", language '" + row.language + "'");
        UseLanguage(row.language);
        const auto language = std::find_if(std::begin(languages), std::end(languages),
                                           [&row](const auto& l) { return l.language == row.language; });
        ASSERT_NE(language, std::end(languages));
        EXPECT_EQ(Message(","), language->comma + row.words);
        // With a point and with a separator of another kind the same words end it.
        for (const std::string separator : {".", "\u066B"}) {
            const std::string message = Message(separator);
            EXPECT_EQ(message.substr(message.size() - std::min(message.size(), row.words.size())), row.words)
                << message;
        }
    }
    UseLanguage("");
}

}  // namespace
