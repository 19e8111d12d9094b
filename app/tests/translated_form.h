#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "app/unit1.h"
#include "languages/translations.h"
#include "support/click.h"
#include "support/needs_locales.h"
#include "support/shown_form.h"

// What the tests of the translated window share: their fixture, the form in
// the user's language, and the message of a click with an empty Edit4.

inline constexpr const char* Nbsp = "\u00A0";

// The form made after the translations of the environment's language are
// loaded, as the program's start-up does; English again afterwards.
class TranslatedForm {
public:
    TranslatedForm() : language(InstallTranslations()) { form_.emplace(); }
    ~TranslatedForm()
    {
        form_.reset();
        RemoveTranslations();
    }
    TranslatedForm(const TranslatedForm&) = delete;
    TranslatedForm& operator=(const TranslatedForm&) = delete;

    const std::string language;

private:
    std::optional<ShownForm> form_;
};

// The translations' tests, in the languages of the translations and English.
class Translations : public NeedsLocales {
protected:
    Translations() : NeedsLocales({"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8"}) {}
};

// "1" is a number in every notation: the click stops at the empty Edit4.
inline QString ClickWithEdit4Empty()
{
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit5, Form1->Edit6})
        edit->SetText("1");
    Form1->Edit4->SetText("");
    const QStringList messages = ClickButton1();
    return messages.size() == 1 ? messages[0] : messages.join(" | ");
}
