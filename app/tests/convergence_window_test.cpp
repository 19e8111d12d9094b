// The window of the convergence chart: how it opens from the plot's menu
// and Ctrl+K, that it follows the clicks and changes nothing of the form,
// its picture's marks, its menu, tooltip and description.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "convergence_window/convergence_picture.h"
#include "convergence_window/convergence_window.h"
#include "app/unit1.h"
#include "number_text/number_text.h"
#include "locale_environment.h"
#include "solver/run.h"
#include "solver_fixtures.h"
#include "support/image_search.h"
#include "support/click.h"
#include "support/menu_watcher.h"
#include "support/message_box_watcher.h"
#include "support/shown_form_test.h"
#include "temporary_directory.h"
#include "vcl/save_dialog.h"

namespace {

// Compared with the window's title and with the accessible name that a screen reader gets for the
// window.
const QString title = QString::fromUtf8("Convergence — trisecant");

QWidget* PlotWidget() { return Form1->Image1->Widget(); }

// The whole text must match, without the shortcut: "Convergence…" is found here though the opened
// menu reads "Convergence…\tCtrl+K". The result is null when no action has that text, and Opened
// uses it without a check, so a renamed item must be renamed there too.
QAction* MenuItem(const QString& text)
{
    for (QAction* action : PlotWidget()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The program's visible windows of that title.
std::vector<QWidget*> WindowsTitled(const QString& name)
{
    // topLevelWidgets also returns hidden windows, so the visibility test is what makes a closed
    // window that still exists drop out of the count.
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == name)
            found.push_back(widget);
    return found;
}

// Runs the solver directly, without the form, and records each iteration as the callback reports
// it. The state is taken by value because the run advances it. The chart's iterations are compared
// with this list, so its values must not pass through any text on the way.
ClickIterations Reference(SolverState s)
{
    ClickIterations iterations;
    RunIterations(s, [&iterations](const SolverState& state, bool rotation) {
        iterations.push_back({state.x, state.y, state.SqT, state.Sq, state.error, rotation});
    });
    return iterations;
}

// Compares the doubles by their bit patterns, not with ==. NaN is unequal to itself, so a run with
// a NaN error would never match with ==, and 0 and -0 would match though they differ. Lengths are
// compared first, since the loop indexes both lists by the size of a.
bool SameBits(const ClickIterations& a, const ClickIterations& b)
{
    if (a.size() != b.size())
        return false;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (bits(a[i].x) != bits(b[i].x) || bits(a[i].y) != bits(b[i].y) || bits(a[i].SqT) != bits(b[i].SqT) ||
            bits(a[i].Sq) != bits(b[i].Sq) || bits(a[i].error) != bits(b[i].error) || a[i].rotation != b[i].rotation)
            return false;
    return true;
}

// The texts go in as x and y of P1, then of P2, then of P3, written as the current locale writes
// numbers. There must be at least six of them: the loop reads six without looking at the size.
void TypeTriangle(const std::vector<std::string>& texts)
{
    TEdit* fields[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
    for (int i = 0; i < 6; ++i)
        fields[i]->SetText(texts[static_cast<std::size_t>(i)]);
}

// The same triangle as the texts "-0,8", "-0,7", "-1,3", "-1,1", "-0,9", "-1,2" that a test types
// into the form. The two must stay equal, or the comparison of the form's run with this one fails.
SolverState StartingNearTheOtherRoot() { return StartingFrom({-0.8, -0.7}, {-1.3, -1.1}, {-0.9, -1.2}); }

class ConvergenceWindowTest : public ShownFormTest {
protected:
    // The name source is static and the tests' lambdas capture locals or the fixture by reference
    // or pointer, so it is reset before those can be used after their end. The tooltip is hidden
    // while the form is still there, before the base class takes its turn.
    void TearDown() override
    {
        TSaveDialog::SetNameSource(nullptr);
        QToolTip::hideText();
        ShownFormTest::TearDown();
    }

    // Triggers the menu item as a user would and fails the test if a message box comes up. The
    // window returned may be null, so the tests assert on it before they use it.
    static ConvergenceWindow* Opened()
    {
        EXPECT_TRUE(AnswerMessageBoxes([] { MenuItem("Convergence…")->trigger(); }).isEmpty());
        return Form1->Convergence();
    }

    // GoogleTest constructs these members before SetUp and destroys them after TearDown, so the
    // decimal comma and the working directory hold for the whole life of a test. Expected texts
    // such as "0,3" and "1,00" depend on this locale.
    const LocaleEnvironment german_{"de_DE.UTF-8"};
    TemporaryWorkingDirectory dir_{"convergence-window-test"};
};

TEST_F(ConvergenceWindowTest, ThePlotsMenuHasConvergenceAfterCopyAndSaveWithCtrlK)
{
    const QPoint pos(300, 200);
    // A context menu event carries the position twice, in the widget's coordinates and on the
    // screen, and the two must describe the same point.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, PlotWidget()->mapToGlobal(pos));
    EXPECT_EQ(ReadMenus([&] { QApplication::sendEvent(PlotWidget(), &rightClick); }),
              (QStringList{"Copy plot", "Save plot as…", "Convergence…\tCtrl+K"}));
}

TEST_F(ConvergenceWindowTest, OpensOneWindowBesideTheFormAndASecondUseRaisesIt)
{
    // The window is made on first use, so the form has none to return until the menu item has run.
    EXPECT_EQ(Form1->Convergence(), nullptr);
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(WindowsTitled(title), std::vector<QWidget*>{window});
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->frameGeometry().intersects(Form1->Window()->frameGeometry()));

    // Moved away by the user, it stays there when it is asked for again, and comes to the front.
    window->move(window->pos() + QPoint(0, 10));
    // Taken after the move, so the later comparison shows that a second request keeps the user's
    // place and does not put the window beside the form again.
    const QRect moved = window->frameGeometry();
    // Another window in front.
    QWidget other;
    other.show();
    // The other window must really hold the focus before the second request. Otherwise the
    // convergence window would already be in front and the check that it is raised would prove
    // nothing.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
    EXPECT_EQ(Opened(), window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    EXPECT_EQ(window->frameGeometry(), moved);
    EXPECT_EQ(WindowsTitled(title).size(), 1u);

    // Closed, it opens beside the form again.
    window->close();
    EXPECT_TRUE(WindowsTitled(title).empty());
    EXPECT_TRUE(Form1->Visible());
    // The same pointer comes back, so closing only hides the window and the next request shows
    // that object again.
    EXPECT_EQ(Opened(), window);
    EXPECT_FALSE(window->frameGeometry().intersects(Form1->Window()->frameGeometry()));
}

TEST_F(ConvergenceWindowTest, CtrlKOpensItFromAFieldWhoseTextStays)
{
    QApplication::setActiveWindow(Form1->Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    Form1->Edit2->Widget()->setFocus();
    // With the cursor at 0, a deletion to the end of the line would take the whole "0,3". At the
    // end of the text it would take nothing, and the check of the text below would pass even if
    // the field had used the key.
    static_cast<QLineEdit*>(Form1->Edit2->Widget())->setCursorPosition(0);
    QTest::keyClick(Form1->Edit2->Widget(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(Form1->Convergence(), nullptr);
    EXPECT_TRUE(Form1->Convergence()->isVisible());
    // Some desktops' key schemes give a field Ctrl+K, to delete to the end of its line.
    EXPECT_EQ(Form1->Edit2->GetText(), "0,3");
    EXPECT_EQ(WindowsTitled(title).size(), 1u);
}

// Ctrl+K is a field's own key only in some desktops' key schemes; Ctrl+A
// (select all) is one everywhere, so a menu item of the plot's with that
// shortcut shows whose the key is.
TEST_F(ConvergenceWindowTest, AShortcutOfThePlotsMenuGoesBeforeAFieldsOwnKey)
{
    // Counts the runs of the item's handler, so the check for 1 catches both a key that never
    // arrives and one that fires twice.
    int ran = 0;
    Form1->Image1->AddPopupMenuItem(
        "Test item", [&ran](TObject*) { ++ran; }, "Ctrl+A");
    QApplication::setActiveWindow(Form1->Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    auto* field = static_cast<QLineEdit*>(Form1->Edit2->Widget());
    field->setFocus();
    // Clears any selection the field already has, so selected text after Ctrl+A could only come
    // from the field having handled the key itself.
    field->deselect();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(field->hasSelectedText());
    // Another key stays the field's.
    QTest::keyClick(field, Qt::Key_End);
    // End and then Shift+Home selects from the end back to the start, the whole "0,3", which the
    // field can only do if these keys still reach it.
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), "0,3");
}

TEST_F(ConvergenceWindowTest, ShowsTheLastClickAtFullPrecisionAndNothingBeforeTheFirst)
{
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Chart().Empty());
    // The first label in the window holds the order sentence. The pointer is kept over the clicks,
    // so the checks below also require that the window rewrites this label and does not replace
    // it.
    const auto* order = window->findChildren<QLabel*>().at(0);
    EXPECT_EQ(order->text(), "Nothing to show yet: click Button1 to run the method.");

    EXPECT_EQ(ClickButton1Messages(), "");
    // Equal bits mean that the chart holds the run's own doubles and not values read back from the
    // rounded texts in the form's fields.
    EXPECT_TRUE(SameBits(window->Chart().Iterations(), Reference(StartingFromTheDefaults())));
    EXPECT_EQ(order->text(), "observed order p ≈ 1,00, the median of 6 estimates from the errors below 0,001 in "
                             "iterations 7 to 20, ranging from 1,00 to 1,62. For reference, the theoretical order "
                             "of this secant method with three points is about 1,47, the real root of "
                             "t³ = t² + 1.");

    TypeTriangle({"-0,8", "-0,7", "-1,3", "-1,1", "-0,9", "-1,2"});
    EXPECT_EQ(ClickButton1Messages(), "");
    EXPECT_TRUE(SameBits(window->Chart().Iterations(), Reference(StartingNearTheOtherRoot())));
    // This triangle, unlike the default one, runs near the root (-1, -1), and the chart then has a
    // further series with the distance from it.
    EXPECT_TRUE(window->Chart().Shown(SeriesId::OtherRootDistance));

    // A click that stops at a field leaves the last click's chart.
    Form1->Edit3->SetText("x");
    // "x" is no number, so the click must report an error. Without this check the next one would
    // also pass if the click had simply run again with the old values.
    EXPECT_NE(ClickButton1Messages(), "");
    EXPECT_TRUE(window->Chart().Shown(SeriesId::OtherRootDistance));
}

TEST_F(ConvergenceWindowTest, OpenedAfterAClickItShowsThatClick)
{
    // The click comes before there is a window, so the form has to keep the iterations for a
    // window that is opened later.
    EXPECT_EQ(ClickButton1Messages(), "");
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SameBits(window->Chart().Iterations(), Reference(StartingFromTheDefaults())));
}

// What the form shows and what result.txt holds, to compare.
struct FormState {
    std::vector<std::string> texts;
    std::vector<TColor> pixels;
    std::string file;
    // Compares the texts, the pixels and the file's content member by member, so a field added to
    // the struct is compared as well without further code.
    bool operator==(const FormState&) const = default;
};

FormState StateOf(const TemporaryWorkingDirectory& dir)
{
    FormState state;
    for (TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6,
                         Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        state.texts.push_back(field->GetText());
    TCanvas& canvas = *Form1->Image1->GetCanvas();
    // Reads 1000 × 1000 = 1,000,000 pixels row by row. Two states are comparable because both are
    // read in this same order.
    for (int Y = 0; Y < 1000; ++Y)
        for (int X = 0; X < 1000; ++X)
            state.pixels.push_back(canvas.GetPixel(X, Y));
    state.file = dir.Read("result.txt");
    return state;
}

TEST_F(ConvergenceWindowTest, ChangesNothingOfTheFormItsPlotOrResultTxt)
{
    EXPECT_EQ(ClickButton1Messages(), "");
    const QRect formPlace = Form1->Window()->frameGeometry();
    // Taken after the click, so the fields, the plot and result.txt have content that a stray
    // change could spoil.
    const FormState before = StateOf(dir_);
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    window->Switch(SeriesId::SqT)->click();
    // Answers the save dialog with a name, so the save action below writes chart.png into the
    // test's directory and result.txt beside it has to stay as it was.
    TSaveDialog::SetNameSource([this](const TSaveDialog&) { return (dir_.Path() / "chart.png").string(); });
    // Triggers both of the chart's actions, the copy and the save, and no message box may come up
    // from either.
    EXPECT_TRUE(AnswerMessageBoxes([window] {
                    for (QAction* action : window->View()->actions())
                        action->trigger();
                }).isEmpty());
    window->close();
    EXPECT_TRUE(StateOf(dir_) == before);
    EXPECT_EQ(Form1->Window()->frameGeometry(), formPlace);
}

// The picture's marks where the layout puts them, in their series' colours.
TEST(ConvergencePicture, MarksEachValueOnTheScaleOrOnItsEdgeRow)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    ConvergenceChart chart;
    const QSize size(640, 400);
    // The colours are compared exactly, so each mark must cover its computed centre pixel in the
    // pure series colour, with no blending there.
    const auto colourAt = [](const QImage& picture, int X, int Y) { return QColor(picture.pixel(X, Y)); };

    // The default run: iteration 6's error is infinite. The error alone first.
    chart.SetIterations(Reference(StartingFromTheDefaults()));
    // With only the error shown, no other series' mark can lie over the error's or share an edge
    // row with it.
    chart.SetShown(SeriesId::SqT, false);
    chart.SetShown(SeriesId::Sq, false);
    QImage picture = ChartPicture(chart, size, QApplication::font());
    ChartLayout layout = chart.Layout(size.width(), size.height());
    // The row is there only when a shown series has a value of that class. It is asserted before
    // it is dereferenced below, where an empty optional would be undefined behaviour.
    ASSERT_TRUE(layout.EdgeRowY(ValueClass::Infinite));
    EXPECT_FALSE(layout.EdgeRowY(ValueClass::Zero));
    EXPECT_EQ(colourAt(picture, layout.IterationX(6), *layout.EdgeRowY(ValueClass::Infinite)),
              SeriesColor(SeriesId::Error));
    // The scale: 10^-48 to 10^0, its top and bottom decades on the plot's edges.
    EXPECT_EQ(layout.Decades().low, -48);
    EXPECT_EQ(layout.Decades().high, 0);
    // Y grows downwards, so the highest decade has the smallest Y: 10^0 lies at the plot's top and
    // 10^-48 at its bottom.
    EXPECT_EQ(layout.DecadeY(0), layout.Plot().top);
    EXPECT_EQ(layout.DecadeY(-48), layout.Plot().Bottom());
    // Iterations are numbered from 1 and stored from 0, so iteration 20 is element 19. Iteration 6
    // is left out because its error is infinite and has its mark on the edge row, not on the
    // scale.
    for (int i : {1, 5, 7, 19, 20}) {
        const double error = chart.Iterations()[static_cast<std::size_t>(i - 1)].error;
        EXPECT_EQ(colourAt(picture, layout.IterationX(i), *layout.ValueY(error)), SeriesColor(SeriesId::Error)) << i;
    }
    // SqT switched on: its mark, far from the error's in the last iteration.
    const double sqt20 = chart.Iterations()[19].SqT;
    // The pixel must not have the series' colour before SqT is switched on. Only then does finding
    // the colour there afterwards show that the switch drew it.
    EXPECT_NE(colourAt(picture, layout.IterationX(20), *layout.ValueY(sqt20)), SeriesColor(SeriesId::SqT));
    chart.SetShown(SeriesId::SqT, true);
    picture = ChartPicture(chart, size, QApplication::font());
    // The layout belongs to the chart as it was when asked, so it is taken anew after each change
    // of the iterations or the shown series. An old one could give positions that do not match the
    // new picture.
    layout = chart.Layout(size.width(), size.height());
    EXPECT_EQ(colourAt(picture, layout.IterationX(20), *layout.ValueY(sqt20)), SeriesColor(SeriesId::SqT));

    // On the root at once: zeros at the bottom edge, then NaNs at the top.
    chart.SetIterations(Reference(StartingFrom({0, 0}, {1, 0}, {0, 1})));
    chart.SetShown(SeriesId::SqT, false);
    chart.SetShown(SeriesId::Sq, false);
    picture = ChartPicture(chart, size, QApplication::font());
    layout = chart.Layout(size.width(), size.height());
    ASSERT_TRUE(layout.EdgeRowY(ValueClass::Zero));
    ASSERT_TRUE(layout.EdgeRowY(ValueClass::NotANumber));
    EXPECT_FALSE(layout.EdgeRowY(ValueClass::Infinite));
    for (int i : {1, 2})
        EXPECT_EQ(colourAt(picture, layout.IterationX(i), *layout.EdgeRowY(ValueClass::Zero)),
                  SeriesColor(SeriesId::Error))
            << i;
    for (int i : {3, 20})
        EXPECT_EQ(colourAt(picture, layout.IterationX(i), *layout.EdgeRowY(ValueClass::NotANumber)),
                  SeriesColor(SeriesId::Error))
            << i;
    // Each edge row's word stands left of the plot: dark pixels on its row there.
    for (ValueClass kind : {ValueClass::Zero, ValueClass::NotANumber}) {
        // Counts the dark pixels in a strip of 11 rows, from y - 5 to y + 5. The strip ends two
        // pixels short of the plot's left edge, so that what is drawn on the edge itself is not
        // taken for the word.
        int dark = 0;
        const int y = *layout.EdgeRowY(kind);
        for (int X = 0; X < layout.Plot().left - 2; ++X)
            for (int Y = y - 5; Y <= y + 5; ++Y)
                dark += QColor(picture.pixel(X, Y)).lightness() < 128;
        EXPECT_GT(dark, 3) << ConvergenceChart::EdgeWord(kind);
    }

    // With SqT and Sq: from iteration 4 on, the error is NaN and both are 0,
    // their marks side by side on the zero row; in iteration 3 Sq is 1.
    chart.SetShown(SeriesId::SqT, true);
    chart.SetShown(SeriesId::Sq, true);
    picture = ChartPicture(chart, size, QApplication::font());
    layout = chart.Layout(size.width(), size.height());
    const int zero = *layout.EdgeRowY(ValueClass::Zero);
    // The arguments are the iteration, the place among the shown series and how many are shown:
    // with error, SqT and Sq, SqT is 1 of 3 and Sq is 2 of 3, counted from 0. The error keeps
    // place 0 of 3 even though it stands on another row.
    EXPECT_EQ(colourAt(picture, layout.EdgeMarkX(5, 1, 3), zero), SeriesColor(SeriesId::SqT));
    EXPECT_EQ(colourAt(picture, layout.EdgeMarkX(5, 2, 3), zero), SeriesColor(SeriesId::Sq));
    EXPECT_EQ(colourAt(picture, layout.EdgeMarkX(5, 0, 3), *layout.EdgeRowY(ValueClass::NotANumber)),
              SeriesColor(SeriesId::Error));
    // 1 is an ordinary value on the scale, so its mark stands at the iteration's own X and is not
    // moved aside as on an edge row.
    EXPECT_EQ(colourAt(picture, layout.IterationX(3), *layout.ValueY(1.0)), SeriesColor(SeriesId::Sq));

    // Near (-1, -1): the distance from it, in its own colour, on the scale.
    chart.SetIterations(Reference(StartingNearTheOtherRoot()));
    picture = ChartPicture(chart, size, QApplication::font());
    layout = chart.Layout(size.width(), size.height());
    // A reference into the chart's own list, valid only until the iterations are set again.
    const auto& last = chart.Iterations()[19];
    EXPECT_EQ(colourAt(picture, layout.IterationX(20), *layout.ValueY(chart.Values(SeriesId::OtherRootDistance)[19])),
              SeriesColor(SeriesId::OtherRootDistance));
    EXPECT_EQ(colourAt(picture, layout.IterationX(20), *layout.ValueY(last.error)), SeriesColor(SeriesId::Error));
}

TEST_F(ConvergenceWindowTest, ItsMenuCopiesAndSavesTheChartAsShownWithWhatItIsOf)
{
    EXPECT_EQ(ClickButton1Messages(), "");
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QList<QAction*> items = window->View()->actions();
    // Asserted, not just expected, because the items are taken by index from here on.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Copy chart");
    EXPECT_EQ(items[1]->text(), "Save chart as…");
    // As shown without the focus frame.
    window->View()->clearFocus();
    // Qt treats images of different formats as unequal whatever their pixels, so the grabbed image
    // is brought to the picture's format before they are compared.
    const QImage shown = window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window->View()->Picture(), shown);
    // The chart whole, with its title and triangle above it and its order
    // and root under it, in pixels and in the PNG's texts.
    const ConvergenceChart& chart = window->Chart();
    const std::string start = chart.StartSentence();
    // The numbers are formatted with the program's own FloatToStr under the German locale. Since
    // the comma is the decimal sign there, the coordinates are separated by a semicolon.
    EXPECT_EQ(start, "Starting triangle: P1 (" + FloatToStr(0.5) + "; " + FloatToStr(0.3) + "), P2 (1; " +
                         FloatToStr(1.1) + "), P3 (" + FloatToStr(0.9) + "; 1).");
    // Looks for the shown chart inside the larger image, where it must occur exactly once, and
    // then for dark pixels, the text, in the rows above and below it. A failed ASSERT leaves only
    // this lambda, so the test goes on after it.
    const auto holdsTheChartAndSaysWhatItIs = [&](const QImage& image, bool withTexts) {
        const std::vector<int> rows = RowsHolding(image, shown);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(HasDarkPixels(image, 0, rows.front()));
        EXPECT_TRUE(HasDarkPixels(image, rows.front() + shown.height(), image.height()));
        // The title and description texts are checked only for the saved file, where the PNG
        // carries them. For the clipboard the pixels are enough.
        if (!withTexts)
            return;
        EXPECT_EQ(image.text("Title"), "Convergence — trisecant");
        EXPECT_EQ(image.text("Description").toStdString(),
                  start + "\n" + chart.OrderSentence() + "\n" + chart.RootSentence());
    };

    // Emptied first, so an image left there earlier cannot pass for the one copied now.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(AnswerMessageBoxes([&] { items[0]->trigger(); }).isEmpty());
    holdsTheChartAndSaysWhatItIs(QApplication::clipboard()->image(), false);

    const std::string path = (dir_.Path() / "saved.png").string();
    std::string suggested;
    // Stands in for the user in the save dialog: it notes the name the program proposes and
    // answers with another one, so both the proposal and the use of the answer are checked.
    TSaveDialog::SetNameSource([&](const TSaveDialog& dialog) {
        suggested = dialog.FileName;
        return path;
    });
    EXPECT_TRUE(AnswerMessageBoxes([&] { items[1]->trigger(); }).isEmpty());
    EXPECT_EQ(suggested, "convergence.png");
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "png");
    holdsTheChartAndSaysWhatItIs(reader.read(), true);
}

TEST_F(ConvergenceWindowTest, HoveringShowsTheIterationsValuesAndAScreenReaderReadsTheOrder)
{
    EXPECT_EQ(ClickButton1Messages(), "");
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ConvergenceView* view = window->View();
    const ChartLayout layout = view->Chart().Layout(view->width(), view->height());
    // Hides the last tooltip first, so the text read afterwards can only come from this event and
    // not from the call before.
    const auto tooltipAt = [view](QPoint pos) {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, pos, view->mapToGlobal(pos));
        QApplication::sendEvent(view, &event);
        return QToolTip::text().toStdString();
    };
    const int middle = layout.Plot().top + layout.Plot().height / 2;
    EXPECT_EQ(tooltipAt({layout.IterationX(6), middle}), view->Chart().IterationText(6));
    // Three pixels beside the iteration and at the very top of the plot it is still iteration 6:
    // the pointer need not be on a mark.
    EXPECT_EQ(tooltipAt({layout.IterationX(6) + 3, layout.Plot().top}), view->Chart().IterationText(6));
    EXPECT_TRUE(view->Chart().IterationText(6).starts_with("Iteration 6 (rotation step)\nx = -INF"));
    // Left of the plot there is no iteration: no tooltip.
    QHelpEvent outside(QEvent::ToolTip, {layout.Plot().left - 10, middle},
                       view->mapToGlobal(QPoint(layout.Plot().left - 10, middle)));
    QApplication::sendEvent(view, &outside);
    // Qt creates events as accepted, so a false here shows that the view itself turned the event
    // down.
    EXPECT_FALSE(outside.isAccepted());

    // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), "Convergence chart");
    const QString description = image->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("observed order p ≈ 1,00, the median of 6 estimates"))
        << description.toStdString();
    EXPECT_TRUE(description.contains("Last error: 2,33608031600691E-33.")) << description.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), title);
}

// The menu's items, as the keys open it; the menu is closed again.
QStringList MenuOpenedBy(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return ReadMenus([&] { QTest::keyClick(target, key, modifiers); });
}

// How many pixels of the picture's column x have the colour.
int PixelsOfColour(const QImage& picture, int x, QColor colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        count += QColor(picture.pixel(x, y)) == colour;
    return count;
}

TEST_F(ConvergenceWindowTest, TheChartIsATabStopWhoseArrowsMoveACursorThatIsSaidAndShown)
{
    EXPECT_EQ(ClickButton1Messages(), "");
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ConvergenceView* view = window->View();
    // It opens with the focus on the chart, whose stop a reader can reach.
    EXPECT_EQ(QApplication::focusWidget(), view);
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->state().focusable);
    EXPECT_TRUE(image->state().focused);
    EXPECT_TRUE(image->text(QAccessible::Description)
                    .endsWith("Left and Right arrows go from iteration to iteration, "
                              "Home and End to the first and last."))
        << image->text(QAccessible::Description).toStdString();
    // Tab goes through the two switches and back to the chart.
    for (QWidget* next : {static_cast<QWidget*>(window->Switch(SeriesId::SqT)),
                          static_cast<QWidget*>(window->Switch(SeriesId::Sq)), static_cast<QWidget*>(view)}) {
        // Each Tab goes to whichever widget has the focus now, so the loop follows the chain step
        // by step, and the third Tab must come back to the chart.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }

    // The focus frame is drawn over the chart, and is not part of its picture.
    const auto shown = [view] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_NE(shown(), view->Picture());
    view->clearFocus();
    EXPECT_EQ(shown(), view->Picture());
    view->setFocus();

    // The moves build on each other. Right from no cursor goes to 1, a second Left at 1 stays at
    // 1, Right at 20 stays at 20, and nothing wraps round, so the order of the rows matters.
    const struct {
        Qt::Key key;
        int cursor;
    } moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2},  {Qt::Key_Left, 1}, {Qt::Key_Left, 1},
                 {Qt::Key_End, 20},  {Qt::Key_Right, 20}, {Qt::Key_Home, 1}, {Qt::Key_Right, 2}};
    EXPECT_FALSE(view->Cursor());
    for (const auto& m : moves) {
        SCOPED_TRACE(QKeySequence(m.key).toString().toStdString() + " to " + std::to_string(m.cursor));
        QTest::keyClick(view, m.key);
        EXPECT_EQ(view->Cursor(), m.cursor);
        // What the reader hears, a moment later.
        const QString said = QString::fromStdString(view->Chart().CursorText(m.cursor));
        // The text is said with a delay, so the check polls for it, for up to 10 seconds, and goes
        // on as soon as it matches.
        QTRY_COMPARE_WITH_TIMEOUT(view->Said(), said, 10000);
    }
    // Left from no cursor starts at the last iteration.
    window->ShowIterations({}, {});
    // The cursor stood at 2 after the last move. Taking the iterations away must also take the
    // cursor, which would otherwise point to one that is gone.
    EXPECT_FALSE(view->Cursor());
    // Puts the default run back without a click on the form, so the next key starts with a full
    // chart and no cursor.
    window->ShowIterations(Reference(StartingFromTheDefaults()), {});
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->Cursor(), 20);

    // The picture shows the cursor's iteration, and only that one.
    const ChartLayout layout = view->Chart().Layout(view->width(), view->height());
    QTest::keyClick(view, Qt::Key_Home);
    // Home goes to 1 and five steps to the right lead to 6.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    ASSERT_EQ(view->Cursor(), 6);
    const QImage withCursor = shown();
    // The cursor may be partly covered by marks in its column, so more than half the plot's height
    // in its colour is enough, while the next iteration's column must have none of it.
    EXPECT_GT(PixelsOfColour(withCursor, layout.IterationX(6), CursorColor()), layout.Plot().height / 2);
    EXPECT_EQ(PixelsOfColour(withCursor, layout.IterationX(7), CursorColor()), 0);
    // The cursor belongs to the view only: the picture for copying and saving leaves it out even
    // while it is shown.
    EXPECT_EQ(PixelsOfColour(view->Picture(), layout.IterationX(6), CursorColor()), 0);

    // The menu key and Shift+F10 open the chart's menu.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        EXPECT_EQ(MenuOpenedBy(view, key, modifiers), (QStringList{"Copy chart", "Save chart as…"}));
        // Once the menu has closed, the focus must be on the chart again, or the arrow keys would
        // stop working there.
        EXPECT_EQ(window->focusWidget(), view);
    }

    // Escape closes the window, from the chart and from a switch.
    for (QWidget* from : {static_cast<QWidget*>(view), static_cast<QWidget*>(window->Switch(SeriesId::Sq))}) {
        // Escape closed the window in the pass before, so each pass opens it again and waits until
        // it is active before it sets the focus.
        EXPECT_EQ(Opened(), window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(Form1->Visible());
    }
}

TEST_F(ConvergenceWindowTest, BeforeTheFirstClickTheArrowsSayThatThereIsNothingYet)
{
    ConvergenceWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window->View(), Qt::Key_Right);
    // With no iterations there is nothing for a cursor to stand on, so the key sets none. It still
    // has to be answered in words, the same ones that the label shows.
    EXPECT_FALSE(window->View()->Cursor());
    QTRY_COMPARE_WITH_TIMEOUT(window->View()->Said(), QString("Nothing to show yet: click Button1 to run the method."),
                              10000);
}

}  // namespace
