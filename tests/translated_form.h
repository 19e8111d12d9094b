#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <string>

#include "app/unit1.h"
#include "vcl/application.h"
#include "message_box_watcher.h"
#include "vcl/translations.h"

// What the translations' tests share: the form in the user's language, and
// the message of a click with an empty Edit4.

inline constexpr const char* Nbsp = "\u00A0";

// The form made after the translations of the environment's language are
// loaded, as the program's start-up does; English again afterwards.
class TranslatedForm {
public:
    TranslatedForm() : language(InstallTranslations())
    {
        Form1 = new TForm1(Application);
        Form1->Show();
    }
    ~TranslatedForm()
    {
        delete Form1;
        Form1 = nullptr;
        RemoveTranslations();
    }
    TranslatedForm(const TranslatedForm&) = delete;
    TranslatedForm& operator=(const TranslatedForm&) = delete;

    const std::string language;
};

// "1" is a number in every notation: the click stops at the empty Edit4.
inline QString ClickWithEdit4Empty()
{
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit5, Form1->Edit6})
        edit->SetText("1");
    Form1->Edit4->SetText("");
    const QStringList messages =
        AnswerMessageBoxes([] { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); });
    return messages.size() == 1 ? messages[0] : messages.join(" | ");
}
