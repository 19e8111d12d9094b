// The lookup of the texts once a catalogue is loaded, without a window.
#include <gtest/gtest.h>

#include "language_environment.h"
#include "languages/translations.h"
#include "messages/translated_text.h"
#include "support/needs_locales.h"

namespace {

class Translations : public NeedsLocales {
protected:
    Translations() : NeedsLocales({"de_DE.UTF-8"}) {}
};

TEST_F(Translations, ATextWithoutATranslationStaysEnglish)
{
    const LanguageEnvironment german("", "", "", "de_DE.UTF-8");
    ASSERT_EQ(InstallTranslations(), "de");
    EXPECT_EQ(TranslatedText("TForm1", "Copy plot"), "Diagramm kopieren");
    EXPECT_EQ(TranslatedText("TForm1", "A text that nobody translated"), "A text that nobody translated");
    // The same text in another context is another text.
    EXPECT_EQ(TranslatedText("ResultFile", "Copy plot"), "Copy plot");
    RemoveTranslations();
    EXPECT_EQ(TranslatedText("TForm1", "Copy plot"), "Copy plot");
}

}  // namespace
