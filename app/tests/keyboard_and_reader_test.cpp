// What a keyboard user and a screen reader get from the window: Enter on the
// button, the plot as the last tab stop with its menu on the keyboard, each
// field's text whole, no selection change told when the focus moves, and the
// click's result said once, as it ends, after one change of each output field
// and of the plot.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/click_announcement.h"
#include "app/unit1.h"
#include "locale_environment.h"
#include "result_file_faults.h"
#include "support/message_box_watcher.h"
#include "support/shown_form_test.h"
#include "support/menu_watcher.h"
#include "system_reasons.h"
#include "temporary_directory.h"
#include "support/accessibility_events.h"
#include "vcl/accessible_changes.h"
#include "vcl/announcement.h"

namespace {

class KeyboardAndReaderTest : public ShownFormTest {
protected:
    void SetUp() override
    {
        ShownFormTest::SetUp();
        QApplication::setActiveWindow(Form1->Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    }

    bool Clicked() const { return Form1->Edit7->GetText() != "x"; }

    // The focus on the control, in the active window, as after the user's Tab or click.
    static void FocusOn(TControl* control)
    {
        QApplication::setActiveWindow(Form1->Window());
        control->Widget()->setFocus(Qt::TabFocusReason);
    }

    // Presses the key on the widget with the focus, and answers the boxes it brings up.
    static QStringList Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return AnswerMessageBoxes([=] {
            QWidget* focus = QApplication::focusWidget();
            EXPECT_NE(focus, nullptr);
            if (focus)
                QTest::keyClick(focus, key, modifiers);
        });
    }

    const LocaleEnvironment german_{"de_DE.UTF-8"};
    TemporaryWorkingDirectory dir_{"keyboard-and-reader-test"};
};

TEST_F(KeyboardAndReaderTest, TheWindowOpensWithTheFocusOnTheFirstFieldItsTextSelected)
{
    ASSERT_EQ(QApplication::focusWidget(), Form1->Edit1->Widget());
    EXPECT_EQ(static_cast<QLineEdit*>(Form1->Edit1->Widget())->selectedText(), "0,5");
    // Typing replaces it: "7" is 7, not 70,5.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(Form1->Edit1->GetText(), "7");
}

TEST_F(KeyboardAndReaderTest, EnterOnTheFocusedButtonPressesItAndTheFocusGoesOnAsBefore)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        Form1->Edit7->SetText("x");
        std::filesystem::remove(dir_.Path() / "result.txt");
        FocusOn(Form1->Button1);
        EXPECT_TRUE(Press(k.key, k.modifiers).isEmpty());
        EXPECT_EQ(Clicked(), k.presses);
        EXPECT_EQ(std::filesystem::exists(dir_.Path() / "result.txt"), k.presses);
        EXPECT_EQ(QApplication::focusWidget(), Form1->Button1->Widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Form1->Edit7->Widget());
    }
}

TEST_F(KeyboardAndReaderTest, EnterInAFieldPressesNothing)
{
    Form1->Edit6->SetFocus();
    EXPECT_TRUE(Press(Qt::Key_Return).isEmpty());
    EXPECT_FALSE(Clicked());
}

TEST_F(KeyboardAndReaderTest, TheMenuKeyAndShiftF10OpenThePlotsMenuWhenItHasTheFocus)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"the menu key", Qt::Key_Menu, Qt::NoModifier}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        // Shift+Tab from the first field: the plot is the last stop.
        FocusOn(Form1->Edit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Form1->Image1->Widget());

        QString current;
        EXPECT_EQ(ReadMenus([&] { QTest::keyClick(Form1->Image1->Widget(), k.key, k.modifiers); }, &current),
                  (QStringList{"Copy plot", "Save plot as…", "Convergence…\tCtrl+K"}));
        EXPECT_EQ(current, "Copy plot");
        // The window keeps the plot as its focus, for when it is active again.
        EXPECT_EQ(Form1->Window()->focusWidget(), Form1->Image1->Widget());
    }
}

// Orca speaks a menu item's name and description; Qt's own item gives the
// shortcut only as a key binding, which Orca does not speak.
TEST_F(KeyboardAndReaderTest, ThePlotsMenuItemsSayTheirShortcutsToAScreenReader)
{
    struct Item {
        QString name, description;
        QAccessible::Role role;
        bool focused;
    };
    std::vector<Item> items;
    QStringList keyBindings;
    QElapsedTimer open;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Read once its first item is current (see the test above).
            if (!open.isValid())
                open.start();
            if (!menu->activeAction() && open.elapsed() < 5000)
                return;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface* item = accessible->child(i);
                items.push_back({item->text(QAccessible::Name), item->text(QAccessible::Description), item->role(),
                                 item->state().focused != 0});
                if (QAccessibleActionInterface* actions = item->actionInterface(); actions && i == 2) {
                    keyBindings = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
                    EXPECT_EQ(item->parent()->object(), menu);
                    EXPECT_FALSE(item->rect().isEmpty());
                }
            }
            menu->close();
        }
    });
    watcher.start();
    FocusOn(Form1->Image1);
    QTest::keyClick(Form1->Image1->Widget(), Qt::Key_Menu);
    ASSERT_EQ(items.size(), 3u);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Copy plot", ""}, {"Save plot as…", ""}, {"Convergence…", "Ctrl+K"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].name, expected[i].first);
        EXPECT_EQ(items[i].description, expected[i].second);
        EXPECT_EQ(items[i].role, QAccessible::MenuItem);
        EXPECT_EQ(items[i].focused, i == 0);
    }
    EXPECT_EQ(keyBindings, QStringList{"Ctrl+K"});
}

// Opened by the mouse, the menu has no current item until the pointer or a key gives it one.
TEST_F(KeyboardAndReaderTest, ThePlotsMenuFromTheMouseOpensWithoutACurrentItem)
{
    bool seen = false;
    QAction* current = nullptr;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&seen, &current] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = true;
            current = menu->activeAction();
            menu->close();
        }
    });
    watcher.start();
    const QPoint pos(300, 200);
    QWidget* plot = Form1->Image1->Widget();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, plot->mapToGlobal(pos));
    QApplication::sendEvent(plot, &rightClick);
    EXPECT_TRUE(seen);
    EXPECT_EQ(current, nullptr);
}

// The texts where Qt 6.4's own line edit ended the attribute runs short.
TEST_F(KeyboardAndReaderTest, AFieldsTextIsOneAttributeRunOverTheWholeText)
{
    for (const char* text : {"1", "1,1", "0,3", "-1,65185823284489E-33", "abc", ""}) {
        SCOPED_TRACE(text);
        Form1->Edit4->SetText(text);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Form1->Edit4->Widget());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name), "P2 y");
        QAccessibleTextInterface* accessibleText = field->textInterface();
        ASSERT_NE(accessibleText, nullptr);
        const int length = static_cast<int>(std::string(text).size());
        EXPECT_EQ(accessibleText->characterCount(), length);
        EXPECT_EQ(accessibleText->text(0, length), text);
        for (int offset = 0; offset <= length; ++offset) {
            int start = -2, end = -2;
            accessibleText->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << "at " << offset;
            EXPECT_EQ(end, length) << "at " << offset;
        }
        int start = -2, end = -2;
        EXPECT_EQ(accessibleText->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
    }
}

TEST_F(KeyboardAndReaderTest, AFieldTellsItsSelection)
{
    Form1->Edit2->Widget()->setFocus();
    auto& edit = *static_cast<QLineEdit*>(Form1->Edit2->Widget());
    edit.setSelection(1, 2);
    QAccessibleTextInterface* accessibleText = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    ASSERT_EQ(accessibleText->selectionCount(), 1);
    int start = -1, end = -1;
    accessibleText->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    accessibleText->removeSelection(0);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(accessibleText->selectionCount(), 0);
}

// The line edit tells a screen reader of a selection change in the same
// handler that emits selectionChanged: a field that Tab enters and leaves
// selects and deselects its text without either.
TEST_F(KeyboardAndReaderTest, TabSelectsAFieldsTextAndLeavingDeselectsItWithoutTellingEither)
{
    auto& edit = *static_cast<QLineEdit*>(Form1->Edit2->Widget());
    int told = 0;
    QObject::connect(&edit, &QLineEdit::selectionChanged, [&told] { ++told; });
    Form1->Edit1->Widget()->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    EXPECT_EQ(edit.selectedText(), "0,3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(told, 0);

    // A selection the user makes is told as before.
    edit.setFocus();
    edit.setSelection(0, 1);
    EXPECT_GT(told, 0);
}

// The notification that a screen reader speaks, found as it finds it.
QAccessibleInterface* Notification(QAccessibleInterface* node)
{
    if (node->role() == QAccessible::Notification)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = Notification(node->child(i)))
            return found;
    return nullptr;
}

class ClickAnnouncementTest : public KeyboardAndReaderTest {
protected:
    void SetUp() override
    {
        KeyboardAndReaderTest::SetUp();
        notification_ = Notification(QAccessible::queryAccessibleInterface(Form1->Window()));
        ASSERT_NE(notification_, nullptr);
        // Each time it appears is one announcement.
        filter_ = std::make_unique<ShowCounter>();
        notification_->object()->installEventFilter(filter_.get());
    }

    struct ShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            shown += event->type() == QEvent::Show;
            return false;
        }
    };

    // The announcements so far: each time the notification appeared is one.
    int Announcements() const { return filter_->shown; }

    std::string Expected() const
    {
        return ClickAnnouncement(Form1->Edit7->GetText(), Form1->Edit8->GetText(), Form1->Edit9->GetText(),
                                 Form1->Edit10->GetText());
    }

    QAccessibleInterface* notification_ = nullptr;
    std::unique_ptr<ShowCounter> filter_;
};

TEST_F(ClickAnnouncementTest, AClickSaysTheNewPointAndTheMeasuresOnceAsTheFieldsShowThem)
{
    EXPECT_TRUE(notification_->state().invisible);
    FocusOn(Form1->Button1);
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    // As the click ends, with no wait.
    EXPECT_EQ(Announcements(), 1);
    EXPECT_FALSE(notification_->state().invisible);
    EXPECT_EQ(notification_->text(QAccessible::Name).toStdString(), Expected());
    EXPECT_EQ(Expected(), "New point: x = " + Form1->Edit7->GetText() + "; y = " + Form1->Edit8->GetText() +
                              ". Triangle area (SqT): " + Form1->Edit9->GetText() +
                              ". Longest side squared (Sq): " + Form1->Edit10->GetText() + ".");
    EXPECT_NE(Form1->Edit9->GetText().find(','), std::string::npos);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1->Widget());
    EXPECT_FALSE(notification_->state().focusable);

    // The same result again is said again, once.
    ASSERT_TRUE(Press(Qt::Key_Space).isEmpty());
    EXPECT_EQ(Announcements(), 2);
}

TEST_F(ClickAnnouncementTest, EachOfQuickClicksIsSaidAsItEndsWithItsOwnResult)
{
    FocusOn(Form1->Button1);
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    EXPECT_EQ(Announcements(), 1);
    const std::string first = Expected();
    Form1->Edit1->SetText("0,25");
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    EXPECT_EQ(Announcements(), 2);
    EXPECT_NE(Expected(), first);
    EXPECT_EQ(notification_->text(QAccessible::Name).toStdString(), Expected());
}

// What one handler asks to be said twice is said once, with the last text;
// asked outside a handler it is said at once.
TEST_F(ClickAnnouncementTest, AnnouncementsAskedInOneHandlerAreSaidOnceWithTheLast)
{
    {
        const AccessibleChangeHold hold;
        Form1->Announce("first");
        Form1->Announce("second");
        EXPECT_EQ(Announcements(), 0);
    }
    EXPECT_EQ(Announcements(), 1);
    EXPECT_EQ(notification_->text(QAccessible::Name), "second");
    Form1->Announce("third");
    EXPECT_EQ(Announcements(), 2);
    EXPECT_EQ(notification_->text(QAccessible::Name), "third");
}

TEST_F(ClickAnnouncementTest, ARefusedClickAndAFailedWriteSayItOnlyInTheirBox)
{
    FocusOn(Form1->Button1);
    Form1->Edit3->SetText("abc");
    EXPECT_EQ(Press(Qt::Key_Return).size(), 1);
    EXPECT_EQ(Announcements(), 0);

    Form1->Edit3->SetText("1");
    std::filesystem::create_directory(dir_.Path() / "result.txt");
    FocusOn(Form1->Button1);
    EXPECT_EQ(Press(Qt::Key_Return), QStringList{QString("Cannot append to result.txt: ") + ReasonForADirectory});
    std::filesystem::remove(dir_.Path() / "result.txt");
    if (const std::string why = WriteFaultsUnavailable(); why.empty()) {
        const OpenOrWriteFault fault = AWriteFault();
        const std::shared_ptr<void> inPlace = fault.make();
        FocusOn(Form1->Button1);
        EXPECT_EQ(Press(Qt::Key_Return), QStringList{QString::fromStdString(fault.message)});
        EXPECT_TRUE(Clicked());
    }
    EXPECT_EQ(Announcements(), 0);
}

// What reaches a screen reader of one click, counted on the way to it.
class ClickEventsTest : public ClickAnnouncementTest {
protected:
    void SetUp() override
    {
        if (const std::string why = AccessibilityEvents::Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        ClickAnnouncementTest::SetUp();
        events_.emplace();
        FocusOn(Form1->Button1);
        events_->Clear();
    }
    void TearDown() override
    {
        events_.reset();
        ClickAnnouncementTest::TearDown();
    }

    static std::vector<TEdit*> Outputs() { return {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10}; }

    // Where in the events the last one about the object is; -1 if none.
    int LastAbout(const QObject* object) const
    {
        const auto& all = events_->All();
        for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i)
            if (all[i].object == object)
                return i;
        return -1;
    }

    std::optional<AccessibilityEvents> events_;
};

TEST_F(ClickEventsTest, AClickTellsEachOutputFieldAndThePlotOnceAndThenItsAnnouncement)
{
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    for (TEdit* field : Outputs()) {
        SCOPED_TRACE(field->Name());
        EXPECT_EQ(events_->About(field->Widget()), 1);
        EXPECT_EQ(events_->About(field->Widget(), QAccessible::TextUpdated), 1);
    }
    const QWidget* plot = Form1->Image1->Widget();
    EXPECT_EQ(events_->About(plot), 1);
    EXPECT_EQ(events_->About(plot, QAccessible::DescriptionChanged), 1);
    // The announcement comes after them all.
    const QObject* notification = notification_->object();
    ASSERT_EQ(events_->About(notification, QAccessible::ObjectShow), 1);
    EXPECT_LT(LastAbout(plot), LastAbout(notification));
    for (TEdit* field : Outputs())
        EXPECT_LT(LastAbout(field->Widget()), LastAbout(notification)) << field->Name();
    EXPECT_LT(events_->All().size(), 20u) << "events of one click";
}

// The change that is told is the one from the text before the click to the
// text after it, where the cursor shows the beginning of the text.
TEST_F(ClickEventsTest, TheToldChangeGoesFromTheTextBeforeTheClickToTheTextAfter)
{
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    const auto& all = events_->All();
    const auto told = std::find_if(all.begin(), all.end(), [](const AccessibilityEvents::Event& e) {
        return e.object == Form1->Edit9->Widget() && e.type == QAccessible::TextUpdated;
    });
    ASSERT_NE(told, all.end());
    EXPECT_EQ(told->removed, "SqT");
    EXPECT_EQ(told->inserted.toStdString(), Form1->Edit9->GetText());
    EXPECT_EQ(told->cursor, 0);

    // The same click again changes no field's text: nothing is told of them.
    events_->Clear();
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    for (TEdit* field : Outputs())
        EXPECT_EQ(events_->About(field->Widget()), 0) << field->Name();
    EXPECT_EQ(Announcements(), 2);
}

// A refused click ends before any field is given a text; its box is told as
// Qt tells it, and the hold is gone once the click has ended.
TEST_F(ClickEventsTest, ARefusedClickTellsNoFieldAndLeavesNothingHeld)
{
    Form1->Edit3->SetText("abc");
    FocusOn(Form1->Button1);
    events_->Clear();
    EXPECT_EQ(Press(Qt::Key_Return).size(), 1);
    for (TEdit* field : Outputs())
        EXPECT_EQ(events_->About(field->Widget()), 0) << field->Name();
    EXPECT_FALSE(AccessibleChangeHold::Holding());
    // Back in its field, its text selected, which the focus says: no
    // selection change is told on its own.
    EXPECT_EQ(Form1->Window()->focusWidget(), Form1->Edit3->Widget());
    EXPECT_EQ(static_cast<QLineEdit*>(Form1->Edit3->Widget())->selectedText(), "abc");
    EXPECT_EQ(events_->About(Form1->Edit3->Widget(), QAccessible::TextSelectionChanged), 0);
    // Outside a click a field tells its change as Qt does.
    events_->Clear();
    Form1->Edit7->SetText("1,5");
    EXPECT_GE(events_->About(Form1->Edit7->Widget(), QAccessible::TextUpdated), 1);
}

// The output fields' names stand in their texts until the first click.
TEST_F(KeyboardAndReaderTest, BeforeTheFirstClickEachOutputFieldSaysThatNoClickHasRun)
{
    const std::string notYet = "No click has run yet: the field shows its name, not a value.";
    for (TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10}) {
        SCOPED_TRACE(output->Name());
        const QString description =
            QAccessible::queryAccessibleInterface(output->Widget())->text(QAccessible::Description);
        EXPECT_EQ(description.toStdString(), output->GetHint() + ". " + notYet);
        EXPECT_EQ(output->Widget()->toolTip().contains(QString::fromStdString(notYet)), false);
    }
    FocusOn(Form1->Button1);
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    for (TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(output->Widget())->text(QAccessible::Description).toStdString(),
                  output->GetHint())
            << output->Name();
    // A refused click leaves them as they are.
    Form1->Edit1->SetText("abc");
    EXPECT_EQ(Press(Qt::Key_Return).size(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->Edit7->Widget())->text(QAccessible::Description).toStdString(),
              Form1->Edit7->GetHint());
}

// result.txt goes to the folder the program was started in.
TEST_F(KeyboardAndReaderTest, ButtonOnesDescriptionNamesTheFolderOfResultTxt)
{
    const QString description =
        QAccessible::queryAccessibleInterface(Form1->Button1->Widget())->text(QAccessible::Description);
    const std::string folder = std::filesystem::current_path().make_preferred().string();
    EXPECT_EQ(folder, std::filesystem::path(dir_.Path()).make_preferred().string());
    EXPECT_TRUE(description.endsWith(QString::fromStdString(". result.txt is in the folder " + folder + ".")))
        << description.toStdString();
    EXPECT_TRUE(description.startsWith("Runs 20 iterations")) << description.toStdString();
}

TEST_F(KeyboardAndReaderTest, TheWindowSaysWhichProgramItIsWhileItsCaptionStaysForm1)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1 — " + QGuiApplication::applicationDisplayName());
    EXPECT_FALSE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(Form1->Window()->windowTitle(), "Form1");
}

TEST_F(KeyboardAndReaderTest, ThePlotsStopReadsWhereTheNewestPointIs)
{
    FocusOn(Form1->Button1);
    ASSERT_TRUE(Press(Qt::Key_Return).isEmpty());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Image1->Widget());
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(Form1->Image1->Widget());
    EXPECT_TRUE(plot->state().focusable);
    EXPECT_TRUE(plot->state().focused);
    EXPECT_TRUE(plot->text(QAccessible::Description)
                    .contains("Newest point: x = " + QString::fromStdString(Form1->Edit7->GetText()) +
                              "; y = " + QString::fromStdString(Form1->Edit8->GetText())))
        << plot->text(QAccessible::Description).toStdString();
}

}  // namespace
