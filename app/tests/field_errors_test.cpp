/*
 * Checks how the form answers a click on Button1 when an input field holds no number. Each test
 * shows the form, spoils a text or changes the locale, clicks through Click() and compares the
 * message box's words, the focus and the selected text. A parameterized test goes through the bad
 * texts field by field and also checks that neither result.txt nor the plot was touched. The last
 * test raises a conversion error that belongs to no field, for which the focus has to stay where
 * it was.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "app/unit1.h"
#include "output/plot_mapping.h"
#include "locale_environment.h"
#include "vcl/application.h"
#include "number_text/number_text.h"
#include "number_text/separator_setting.h"
#include "support/click.h"
#include "support/message_box_watcher.h"
#include "support/shown_form_test.h"
#include "temporary_directory.h"

namespace {

// The cast is unchecked: it relies on the widget behind a TEdit being a QLineEdit.
QLineEdit& LineEdit(TEdit* edit) { return *static_cast<QLineEdit*>(edit->Widget()); }

// The window is active, as when a person clicks in it.
class FieldErrorsTest : public ShownFormTest {
protected:
    // The base class comes first, since the form's window is needed here. A failed ASSERT in SetUp
    // makes GoogleTest skip the test's body.
    void SetUp() override
    {
        ShownFormTest::SetUp();
        QApplication::setActiveWindow(Form1->Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    }

    // Puts the focus on the button first, as a real click does, so a field that has the focus
    // afterwards must have got it from the error's handling.
    QStringList Click()
    {
        Form1->Button1->Widget()->setFocus();
        const QStringList messages = ClickButton1();
        QApplication::processEvents();  // the window's activation after the box
        return messages;
    }

    // A directory of the test's own, so a result.txt found in it can only have been written during
    // this test.
    TemporaryWorkingDirectory dir_{"field-errors-test"};
};

// One input field that is no number, the others at their defaults.
struct BadField {
    const char* name;
    // A pointer to member, because the table is built before any form exists. The test applies it
    // to Form1 once that is there.
    TEdit* TForm1::*field;
    const char* text;
    std::string message;
};

void PrintTo(const BadField& c, std::ostream* out) { *out << c.name; }

// Blanks and tabs count as empty. "1.5" fails only because of the decimal comma, and "1e400" is
// well formed but above the largest double, about 1.79E308, so it gets a message of its own.
const BadField BadFields[] = {
    {"Edit1Empty", &TForm1::Edit1, "", "The field P1 x (Edit1) is empty: type a number, as in 0,5."},
    {"Edit2Empty", &TForm1::Edit2, "", "The field P1 y (Edit2) is empty: type a number, as in 0,5."},
    {"Edit3Empty", &TForm1::Edit3, "", "The field P2 x (Edit3) is empty: type a number, as in 0,5."},
    {"Edit4Empty", &TForm1::Edit4, "", "The field P2 y (Edit4) is empty: type a number, as in 0,5."},
    {"Edit5Empty", &TForm1::Edit5, "", "The field P3 x (Edit5) is empty: type a number, as in 0,5."},
    {"Edit6Empty", &TForm1::Edit6, "", "The field P3 y (Edit6) is empty: type a number, as in 0,5."},
    {"Edit1Blank", &TForm1::Edit1, "  \t", "The field P1 x (Edit1) is empty: type a number, as in 0,5."},
    {"Edit6WithADecimalPoint", &TForm1::Edit6, "1.5",
     "'1.5' in the field P3 y (Edit6) is not a valid floating point value. Numbers are written with a decimal "
     "comma here, as in 0,5; " +
         WhereTheSeparatorIsChosen()},
    {"Edit3OutOfRange", &TForm1::Edit3, "1e400",
     "'1e400' in the field P2 x (Edit3) is out of the range of a floating point value. Numbers here are 0 or "
     "range in size from about 4,9E-324 to 1,79E308."},
};

// The fixture already derives from a plain test class, so the parameter comes in through
// WithParamInterface and not through TestWithParam.
class BadFieldTest : public FieldErrorsTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, IsNamedGetsTheFocusWithItsTextSelectedAndLeavesFileAndPlotUntouched)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const BadField& c = GetParam();
    TEdit* field = Form1->*c.field;
    field->SetText(c.text);
    EXPECT_EQ(Click(), QStringList{QString::fromStdString(c.message)});
    EXPECT_EQ(QApplication::focusWidget(), field->Widget());
    EXPECT_EQ(LineEdit(field).selectedText(), c.text);
    // Typing replaces the whole text.
    QTest::keyClicks(&LineEdit(field), "7");
    EXPECT_EQ(field->GetText(), "7");
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "result.txt"));
    // White at the root marker's pixel means that the plot was not drawn, since a completed run
    // would mark the root there.
    EXPECT_EQ(Form1->Image1->GetCanvas()->GetPixel(RootMarkerPixel, RootMarkerPixel), clWhite);
}

INSTANTIATE_TEST_SUITE_P(EachInput, BadFieldTest, ::testing::ValuesIn(BadFields),
                         [](const ::testing::TestParamInfo<BadField>& info) { return info.param.name; });

TEST_F(FieldErrorsTest, OnlyTheFirstOfSeveralBadFieldsIsNamed)
{
    const LocaleEnvironment english("en_US.UTF-8");
    // Under a point locale the defaults fail at Edit1, then at Edit2, and so on.
    EXPECT_EQ(Click(), QStringList{QString::fromStdString(
                           "'0,5' in the field P1 x (Edit1) is not a valid floating point value. Numbers are written "
                           "with a decimal point here, as in 0.5; " +
                           WhereTheSeparatorIsChosen())});
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Widget());
    Form1->Edit1->SetText("0.5");
    // Edit1 is now valid, so the reading gets as far as Edit2. Only the start of the message is
    // compared, and value(0) gives an empty text if there was no box, so the test fails instead of
    // crashing.
    EXPECT_EQ(Click().value(0).left(37), "'0,3' in the field P1 y (Edit2) is no");
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit2->Widget());
}

TEST_F(FieldErrorsTest, AConversionOfAnotherTextNamesNoFieldAndLeavesTheFocus)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    Form1->Button1->Widget()->setFocus();
    // A field was read, but the text that failed is not its text.
    const QStringList messages = AnswerMessageBoxes([] {
        Application->DispatchEvent([] {
            // Makes Edit1 the field read last. Its text is not "abc", so the error that follows
            // must not be put down to it.
            static_cast<void>(Form1->Edit1->GetText());
            static_cast<void>(StrToFloat("abc"));
        });
    });
    QApplication::processEvents();
    EXPECT_EQ(messages, QStringList{QString::fromStdString("'abc' is not a valid floating point value. Numbers are "
                                                           "written with a decimal comma here, as in 0,5; " +
                                                           WhereTheSeparatorIsChosen())});
    // Where the focus goes back to once the window is active again.
    EXPECT_EQ(Form1->Window()->focusWidget(), Form1->Button1->Widget());
    EXPECT_FALSE(LineEdit(Form1->Edit1).hasSelectedText());
}

}  // namespace
