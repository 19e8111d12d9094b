#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <set>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/guarded_entry.h"
#include "app/unit1.h"
#include "language_environment.h"
#include "support/message_box_watcher.h"
#include "vcl/application.h"
#include "languages/translations.h"

namespace {

// An error that reaches one of the program's entry points, and the message
// it must be shown with: an Exception's own, anything else's empty.
struct ShownError {
    const char* name;
    std::function<void()> thrower;
    const char* message;
};

void PrintTo(const ShownError& c, std::ostream* out) { *out << c.name; }

const ShownError ShownErrors[] = {
    {"AnException", [] { throw Exception("boom"); }, "boom"},
    {"AnInt", [] { throw 42; }, ""},
    {"AStandardException", [] { throw std::runtime_error("not an Exception"); }, ""},
};

std::string NameOf(const ::testing::TestParamInfo<ShownError>& info) { return info.param.name; }

using GuardedEntryShows = ::testing::TestWithParam<ShownError>;

TEST_P(GuardedEntryShows, TheErrorAndReturnsZero)
{
    int result = -1;
    const auto messages = AnswerMessageBoxes([&] { result = GuardedEntry(GetParam().thrower); });
    EXPECT_EQ(messages, QStringList{GetParam().message});
    EXPECT_EQ(result, 0);
}

INSTANTIATE_TEST_SUITE_P(Entry, GuardedEntryShows, ::testing::ValuesIn(ShownErrors), NameOf);

// An event handler's errors are shown by the same rule as the entry's.
using DispatchEventShows = ::testing::TestWithParam<ShownError>;

TEST_P(DispatchEventShows, TheErrorByTheEntrysRule)
{
    Application->Initialize();
    EXPECT_EQ(AnswerMessageBoxes([] { Application->DispatchEvent(GetParam().thrower); }),
              QStringList{GetParam().message});
}

// What the program puts after every handler (in a browser, the storing of
// the files it wrote) follows each one, also one that threw, and a failure
// it reports is shown in a box of its own after the handler's.
TEST_P(DispatchEventShows, ThenTheFailureOfWhatFollowsEveryHandler)
{
    Application->Initialize();
    Application->AfterEvent = [](const auto& failed) { failed("Cannot write to result.txt: the storage is full"); };
    EXPECT_EQ(AnswerMessageBoxes([] { Application->DispatchEvent(GetParam().thrower); }),
              (QStringList{GetParam().message, "Cannot write to result.txt: the storage is full"}));
    Application->AfterEvent = {};
}

INSTANTIATE_TEST_SUITE_P(Entry, DispatchEventShows, ::testing::ValuesIn(ShownErrors), NameOf);

TEST(Entry, WhatFollowsAHandlerRunsOnceAfterItAndShowsNothingWhenItSucceeds)
{
    Application->Initialize();
    std::vector<std::string> order;
    Application->AfterEvent = [&order](const auto&) { order.push_back("after"); };
    EXPECT_EQ(AnswerMessageBoxes([&order] { Application->DispatchEvent([&order] { order.push_back("handler"); }); }),
              QStringList{});
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "after"}));
    Application->AfterEvent = {};
}

// A form class whose fields name a control that its description lacks.
class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(TComponent* Owner) : TForm(Owner, Description(), {}) {}
    TEdit* Missing = Published<TEdit>("Edit1");

private:
    static const FormDescription& Description()
    {
        static const FormDescription description = [] {
            FormDescription d = TFORM1;
            d.Controls.clear();
            return d;
        }();
        return description;
    }
};

TEST(GuardedEntry, AnErrorWhileCreatingTheWindowIsShownAndNoWindowAppears)
{
    TBrokenForm* broken = nullptr;
    bool ran = false;
    const auto messages = AnswerMessageBoxes([&] {
        EXPECT_EQ(GuardedEntry([&] {
                      Application->Initialize();
                      Application->CreateForm(broken);
                      Application->Run();
                      ran = true;
                  }),
                  0);
    });
    EXPECT_EQ(messages, QStringList{"Field Edit1 does not have a corresponding component"});
    EXPECT_EQ(broken, nullptr);
    EXPECT_FALSE(ran);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

TEST(Entry, InitializeGivesTheApplicationItsIcon)
{
    Application->Initialize();
    const QIcon icon = QApplication::windowIcon();
    // Every size, for the system to choose from at its scale.
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                                                   QSize(128, 128), QSize(256, 256)}));
    const QImage image = icon.pixmap(32, 32).toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GT(colours.size(), 1u);
}

TEST(Entry, InitializeLoadsTheTranslationOfTheUsersLanguage)
{
    const LanguageEnvironment french("fr", "", "", "");
    Application->Initialize();
    const TForm1 form(nullptr);
    EXPECT_EQ(form.Edit1->GetHint(), "x de P1, le premier sommet (le plus ancien) du triangle de départ");
    EXPECT_EQ(form.Image1->Widget()->actions().value(0)->text(), "Copier le graphique");
    RemoveTranslations();
}

// The main window is made without the icon and gets it, every size, just
// after its first paint.
TEST(Entry, TheMainWindowGetsTheIconOnceItIsDrawn)
{
    qsizetype sizesWhenShown = -1, sizesLater = -1;
    const int result = GuardedEntry([&] {
        Application->Initialize();
        Application->CreateForm(Form1);
        QTimer::singleShot(0, [&] {
            sizesWhenShown = Form1->Window()->windowIcon().availableSizes().size();
            QTimer::singleShot(50, [&] {
                sizesLater = Form1->Window()->windowIcon().availableSizes().size();
                Form1->Window()->close();
            });
        });
        Application->Run();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sizesWhenShown, 0);
    EXPECT_EQ(sizesLater, 6);
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
    delete Form1;
    Form1 = nullptr;
}

TEST(Entry, RunsTheMainWindowUntilItIsClosed)
{
    bool shown = false;
    QTimer::singleShot(50, [&] {
        shown = Form1 && Form1->Visible();
        Form1->Window()->close();
    });
    const int result = GuardedEntry([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_FALSE(Form1->Visible());
    delete Form1;  // before the Qt application object goes
    Form1 = nullptr;
}

}  // namespace
