// The POSIX rules of the user's language: LANGUAGE's list, else the first of
// LC_ALL, LC_MESSAGES and LANG, read anew at every start of the texts, so one
// process can try them all. Windows takes the languages from its settings,
// which a process keeps (translations_windows.cmake).
#include <gtest/gtest.h>
#include <string>

#include "language_environment.h"
#include "temporary_directory.h"
#include "translated_form.h"

namespace {

// The language comes from LANGUAGE's list, else the first of LC_ALL,
// LC_MESSAGES and LANG; the numbers in the message from the C library's
// LC_ALL or LANG. The message is that of an empty Edit4; the tooltip Edit4's.
TEST_F(Translations, TheUsersLanguageChoosesTheMessagesAndTooltips)
{
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        const char* code;
        std::string message, tooltip;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", "de", "Das Feld P2 y (Edit4) ist leer: Geben Sie eine Zahl ein, etwa 0,5.",
         "P2 y (Edit4)\ny von P2, der zweiten Ecke des Startdreiecks"},
        {"", "fr_FR.UTF-8", "", "", "fr",
         std::string("Le champ P2 y (Edit4) est vide") + Nbsp + ": saisissez un nombre, par exemple 0,5.",
         "P2 y (Edit4)\ny de P2, le deuxième sommet du triangle de départ"},
        // LC_MESSAGES chooses the language, LANG the notation of numbers.
        {"", "", "es_ES.UTF-8", "en_US.UTF-8", "es", "El campo P2 y (Edit4) está vacío: escriba un número, como 0.5.",
         "P2 y (Edit4)\ny de P2, el segundo vértice del triángulo inicial"},
        {"ru:fr", "", "", "ru_RU.UTF-8", "ru", "Поле P2 y (Edit4) пустое: введите число, например 0,5.",
         "P2 y (Edit4)\ny точки P2, второй вершины начального треугольника"},
        // The first language of the list that has a translation.
        {"it:es", "", "", "de_DE.UTF-8", "es", "El campo P2 y (Edit4) está vacío: escriba un número, como 0,5.",
         "P2 y (Edit4)\ny de P2, el segundo vértice del triángulo inicial"},
        // As Qt reads it, LANGUAGE counts even under the C locale.
        {"de", "C", "", "", "de", "Das Feld P2 y (Edit4) ist leer: Geben Sie eine Zahl ein, etwa 0.5.",
         "P2 y (Edit4)\ny von P2, der zweiten Ecke des Startdreiecks"},
        // English, the texts' own language, ends the list.
        {"en:de", "", "", "de_DE.UTF-8", "", "The field P2 y (Edit4) is empty: type a number, as in 0,5.",
         "P2 y (Edit4)\ny of P2, the second vertex of the starting triangle"},
        {"", "", "", "en_US.UTF-8", "", "The field P2 y (Edit4) is empty: type a number, as in 0.5.",
         "P2 y (Edit4)\ny of P2, the second vertex of the starting triangle"},
        {"", "C", "", "de_DE.UTF-8", "", "The field P2 y (Edit4) is empty: type a number, as in 0.5.",
         "P2 y (Edit4)\ny of P2, the second vertex of the starting triangle"},
        // A language without a translation, and none at all.
        {"", "", "", "pt_BR.UTF-8", "", "The field P2 y (Edit4) is empty: type a number, as in 0.5.",
         "P2 y (Edit4)\ny of P2, the second vertex of the starting triangle"},
        {"", "", "", "", "", "The field P2 y (Edit4) is empty: type a number, as in 0.5.",
         "P2 y (Edit4)\ny of P2, the second vertex of the starting triangle"},
    };
    const TemporaryWorkingDirectory directory("translations-test");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.lcAll + " LC_MESSAGES=" + c.lcMessages +
                     " LANG=" + c.lang);
        const LanguageEnvironment environment(c.language, c.lcAll, c.lcMessages, c.lang);
        const TranslatedForm form;
        EXPECT_EQ(form.language, c.code);
        EXPECT_EQ(ClickWithEdit4Empty().toStdString(), c.message);
        EXPECT_EQ(Form1->Edit4->Widget()->toolTip().toStdString(), c.tooltip);
        // The caption, the button's caption and the default texts stay as the form gives them.
        EXPECT_EQ(Form1->Window()->windowTitle(), "Form1");
        EXPECT_EQ(Form1->Button1->GetText(), "Button1");
        EXPECT_EQ(Form1->Edit9->GetText(), "SqT");
    }
}

}  // namespace
