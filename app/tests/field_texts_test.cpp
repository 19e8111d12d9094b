#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "locale_environment.h"
#include "support/message_box_watcher.h"
#include "support/shown_form_test.h"
#include "platform/font_substitutes.h"
#include "number_text/number_text.h"
#include "solver/run.h"
#include "solver_fixtures.h"
#include "temporary_directory.h"

namespace {

// The face that the form's "MS Sans Serif" must resolve to on this system.
constexpr const char* SubstituteFace = "Liberation Sans Narrow";

class FieldTextsTest : public ShownFormTest {
protected:
    TemporaryWorkingDirectory dir_{"field-texts-test"};
};

QLineEdit& LineEdit(TEdit* edit) { return *static_cast<QLineEdit*>(edit->Widget()); }

// Where QLineEdit draws its text: the style's contents rectangle less the
// text margins and the two pixels it keeps free on either side.
QRect TextRectangle(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).adjusted(2, 0, -2, 0);
}

// The texts of the default run's 20th iteration, in the field order 7 to 10.
std::vector<std::string> DefaultRunOutputs()
{
    SolverState s = StartingFromTheDefaults();
    RunIterations(s);
    return {FloatToStr(s.x), FloatToStr(s.y), FloatToStr(s.SqT), FloatToStr(s.Sq)};
}

std::string WithSeparator(std::string text, const std::string& separator)
{
    if (const size_t comma = text.find(','); comma != std::string::npos)
        text.replace(comma, 1, separator);
    return text;
}

TEST_F(FieldTextsTest, FontIsTheNarrowSubstituteOfTheFormsFace)
{
    const QFont font = LineEdit(Form1->Edit7).font();
    // The form's face as this system asks Qt for it: the narrow face itself,
    // on Windows the file shipped beside the program.
    EXPECT_EQ(font.family(), ScreenFace("MS Sans Serif"));
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(font).family(), SubstituteFace)
        << "the narrow face is missing: Debian package fonts-liberation; on Windows, the file beside the program";
}

// The narrow face is the form's only: message boxes and tooltips keep the
// application's font, also after a form has been made.
TEST(FormFont, TheApplicationKeepsItsOwnFont)
{
    const QFont before = QApplication::font();
    const TForm1 form(nullptr);
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_NE(QApplication::font().family(), QString(SubstituteFace));
    EXPECT_EQ(QFontInfo(form.Edit1->Widget()->font()).family(), SubstituteFace);
}

TEST_F(FieldTextsTest, EveryFormOfNumberFitsWholeIntoAnOutputField)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    std::vector<std::string> texts = {
        FloatToStr(-1.65185823284489e-308),  // the longest: negative, 15 digits, 3-digit exponent
        FloatToStr(-8.88888888888888e-308),  // wide digits
        FloatToStr(-1.65185823284489e-33),
        FloatToStr(-1.65185823284489e+300),
        FloatToStr(-0.0000165185823284489),  // the longest in fixed notation
        FloatToStr(-888888888888888.0),
        "-INF",
        "NAN",
    };
    for (const std::string& text : DefaultRunOutputs())
        texts.push_back(text);
    ASSERT_EQ(texts[0], "-1,65185823284489E-308");

    const QLineEdit& field = LineEdit(Form1->Edit7);
    ASSERT_EQ(field.size(), QSize(121, 21));
    const QRect room = TextRectangle(field);
    const QFontMetrics metrics(field.font());
    for (const std::string separator : {",", ".", "\u066B"}) {
        for (const std::string& text : texts) {
            const QString shown = QString::fromStdString(WithSeparator(text, separator));
            EXPECT_LE(metrics.horizontalAdvance(shown), room.width())
                << shown.toStdString() << " in " << QFontInfo(field.font()).family().toStdString();
        }
    }
}

TEST_F(FieldTextsTest, OutputTooltipsShowTheWholeTextAfterEveryClick)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    ASSERT_TRUE(AnswerMessageBoxes([] { Form1->Button1->OnClick(Form1->Button1); }).isEmpty());
    const std::vector<std::string> expected = DefaultRunOutputs();
    TEdit* outputs[] = {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10};
    for (int i = 0; i < 4; ++i) {
        const QStringList lines = LineEdit(outputs[i]).toolTip().split('\n');
        EXPECT_EQ(lines,
                  (QStringList{QString::fromStdString(outputs[i]->DisplayName()),
                               QString::fromStdString(outputs[i]->GetHint()), QString::fromStdString(expected[i])}));
    }
    Form1->Edit7->SetText("-1,65185823284489E-308");
    EXPECT_TRUE(LineEdit(Form1->Edit7).toolTip().endsWith("\n-1,65185823284489E-308"));
}

TEST_F(FieldTextsTest, EveryFieldAndTheButtonSayWhatTheyHold)
{
    struct Expected {
        TControl* control;
        const char* name;
        const char* hintPart;
    };
    const Expected table[] = {
        {Form1->Edit1, "P1 x", "first (oldest) vertex"},
        {Form1->Edit2, "P1 y", "first (oldest) vertex"},
        {Form1->Edit3, "P2 x", "second vertex"},
        {Form1->Edit4, "P2 y", "second vertex"},
        {Form1->Edit5, "P3 x", "third (newest) vertex"},
        {Form1->Edit6, "P3 y", "third (newest) vertex"},
        {Form1->Edit7, "New point x", "newest point"},
        {Form1->Edit8, "New point y", "newest point"},
        {Form1->Edit9, "Triangle area (SqT)", "area"},
        {Form1->Edit10, "Longest side squared (Sq)", "longest side"},
        {Form1->Button1, "Button1: run", "Runs 20 iterations"},
    };
    for (const Expected& e : table) {
        QWidget* widget = e.control->Widget();
        SCOPED_TRACE(e.control->Name());
        EXPECT_EQ(widget->accessibleName(), e.name);
        // Before the first click the output fields, and always Button1, say more after the hint.
        EXPECT_TRUE(widget->accessibleDescription().startsWith(QString::fromStdString(e.control->GetHint())))
            << widget->accessibleDescription().toStdString();
        EXPECT_NE(e.control->GetHint().find(e.hintPart), std::string::npos) << e.control->GetHint();
        // A field's tooltip names it first, as its errors do: "P1 x (Edit1)".
        const QString hint = QString::fromStdString(e.control->GetHint());
        if (auto* edit = dynamic_cast<TEdit*>(e.control)) {
            const QString displayName = QString(e.name) + " (" + QString::fromStdString(edit->Name()) + ")";
            EXPECT_EQ(QString::fromStdString(edit->DisplayName()), displayName);
            EXPECT_TRUE(widget->toolTip().startsWith(displayName + "\n" + hint + "\n"))
                << widget->toolTip().toStdString();
        } else {
            EXPECT_TRUE(widget->toolTip().startsWith(hint));
        }
    }
    // The texts of the form's table are untouched by the hints.
    EXPECT_EQ(Form1->Edit9->GetText(), "SqT");
    EXPECT_EQ(Form1->Button1->GetText(), "Button1");
}

}  // namespace
