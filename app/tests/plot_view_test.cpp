/*
 * Tests what the plot offers beyond being drawn: its context menu for copying and saving, its
 * tooltip, and its description for screen readers. Most tests start from a form on which the
 * default run has already been clicked, and compare exported pictures pixel by pixel with the
 * form's canvas. Dialogs and message boxes are answered by the test: the save dialog takes its
 * file name from an installed callback, which has to be removed again after each test. The German
 * locale is set before the click, because the default inputs have a decimal comma.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/plot_view.h"
#include "app/unit1.h"
#include "locale_environment.h"
#include "support/message_box_watcher.h"
#include "output/plot_mapping.h"
#include "vcl/save_dialog.h"
#include "support/shown_form.h"
#include "support/shown_form_test.h"
#include "support/menu_watcher.h"
#include "temporary_directory.h"

namespace {

// Looked up through Form1 on each call and not cached, so it needs a form that is currently shown.
QWidget* PlotWidget() { return Form1->Image1->Widget(); }

// The plot's pixels as the program keeps them.
std::vector<TColor> Pixels()
{
    std::vector<TColor> pixels;
    // Filled row by row: pixel (X, Y) ends up at index Y * 1000 + X.
    pixels.reserve(PlotSide * PlotSide);
    TCanvas& canvas = *Form1->Image1->GetCanvas();
    for (int Y = 0; Y < 1000; ++Y)
        for (int X = 0; X < 1000; ++X)
            pixels.push_back(canvas.GetPixel(X, Y));
    return pixels;
}

// How many pixels of the image differ from the plot's, and where the first is.
std::string Differences(const QImage& image)
{
    // Checked first, because the loop below reads every plot position from the image.
    if (image.size() != QSize(PlotSide, PlotSide))
        return "size " + std::to_string(image.width()) + " x " + std::to_string(image.height());
    // One common format, so that a clipboard or file image stored differently is compared by
    // colour alone.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TCanvas& canvas = *Form1->Image1->GetCanvas();
    int differing = 0;
    std::string first;
    for (int Y = 0; Y < 1000; ++Y)
        for (int X = 0; X < 1000; ++X) {
            // A TColor holds red in its lowest byte, then green, then blue, while QRgb has red
            // above green and blue. Pure red is 0x0000FF in the first and 0xFFFF0000 in the
            // second.
            const QRgb expected = QColor(static_cast<int>(canvas.GetPixel(X, Y) & 0xFF),
                                         static_cast<int>((canvas.GetPixel(X, Y) >> 8) & 0xFF),
                                         static_cast<int>((canvas.GetPixel(X, Y) >> 16) & 0xFF))
                                      .rgb();
            // The counter moves only when the pixels differ, and its old value of 0 marks the
            // first difference. Three wrong pixels starting at (1, 2) give "3 pixels differ, first
            // at 1,2".
            if (rgb.pixel(X, Y) != expected && differing++ == 0)
                first = " first at " + std::to_string(X) + "," + std::to_string(Y);
        }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ," + first;
}

// The tooltip's last line, under the point's.
const std::string menuLine = "\nRight button: menu; Ctrl+K: convergence chart";

// The tooltip that hovering over image pixel (X, Y) brings up.
std::string TooltipAt(int X, int Y)
{
    QToolTip::hideText();
    const QPoint pos(X, Y);
    // Sent straight to the widget, so there is no hover delay to wait for. The event needs the
    // position both within the widget and on the screen.
    QHelpEvent event(QEvent::ToolTip, pos, PlotWidget()->mapToGlobal(pos));
    QApplication::sendEvent(PlotWidget(), &event);
    return QToolTip::text().toStdString();
}

// Fixture whose plot already shows the default run. Its members are built before SetUp, so the
// comma locale and the temporary directory are in place when the button is clicked there.
class PlotViewTest : public ShownFormTest {
protected:
    void SetUp() override
    {
        // The base has to go first, since the click needs Form1.
        ShownFormTest::SetUp();
        // A plot with something on it: the default run.
        ASSERT_TRUE(AnswerMessageBoxes([] { Form1->Button1->OnClick(Form1->Button1); }).isEmpty());
    }
    void TearDown() override
    {
        // The installed callback captures this fixture, so it must be gone before the fixture is
        // destroyed.
        TSaveDialog::SetNameSource(nullptr);
        QToolTip::hideText();
        ShownFormTest::TearDown();
    }

    // Answers the save dialog with this file name (nothing: Cancel) and keeps the dialog's settings.
    void AnswerSaveDialog(std::optional<std::string> name)
    {
        // The callback keeps its own copy of the name and answers every later dialog with it until
        // it is replaced. asked_ stays empty until a dialog has asked.
        TSaveDialog::SetNameSource([this, name](const TSaveDialog& dialog) {
            asked_ = dialog;
            return name;
        });
    }

    // Triggers a menu entry by position without opening the menu, and returns the messages it
    // raised. The numbers follow the menu's order: 0 copies, 1 saves.
    QStringList Choose(int item)
    {
        return AnswerMessageBoxes([item] { PlotWidget()->actions().at(item)->trigger(); });
    }

    const LocaleEnvironment german_{"de_DE.UTF-8"};
    TemporaryWorkingDirectory dir_{"plot-view-test"};
    std::optional<TSaveDialog> asked_;
};

TEST_F(PlotViewTest, TheRightButtonOpensAMenuWithCopySaveThenConvergence)
{
    const QPoint pos(300, 200);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, PlotWidget()->mapToGlobal(pos));
    // The tab in the last entry separates the label from its shortcut. Choose relies on this
    // order.
    EXPECT_EQ(ReadMenus([&] { QApplication::sendEvent(PlotWidget(), &rightClick); }),
              (QStringList{"Copy plot", "Save plot as…", "Convergence…\tCtrl+K"}));
}

TEST_F(PlotViewTest, CopyPutsThePlotPixelForPixelOnTheClipboard)
{
    // Emptied first, so a picture left from earlier cannot pass for this copy.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Choose(0).isEmpty());
    EXPECT_EQ(Differences(QApplication::clipboard()->image()), "");
}

TEST_F(PlotViewTest, SaveWritesAPngThatReadsBackEqual)
{
    const std::string path = (dir_.Path() / "saved.png").string();
    AnswerSaveDialog(path);
    EXPECT_TRUE(Choose(1).isEmpty());
    // Stops here if no dialog was asked, as the lines below read the stored settings.
    ASSERT_TRUE(asked_);
    EXPECT_EQ(asked_->Filter, "PNG images (*.png)");
    EXPECT_EQ(asked_->DefaultExt, "png");
    EXPECT_EQ(asked_->FileName, "plot.png");
    {
        // Read and closed again: on Windows a file held open cannot be replaced.
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(Differences(reader.read()), "");
    }

    // Saved again over the same file: the new picture replaces it.
    Form1->Image1->GetCanvas()->SetPixel(1, 2, clRed);
    EXPECT_TRUE(Choose(1).isEmpty());
    EXPECT_EQ(Differences(QImage(QString::fromStdString(path))), "");
}

TEST_F(PlotViewTest, AFailedSaveIsShownAndCancelSavesNothing)
{
    // The folder does not exist, which makes the write fail.
    const std::string path = (dir_.Path() / "no-such-folder" / "saved.png").string();
    AnswerSaveDialog(path);
    const QStringList messages = Choose(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromStdString("The picture cannot be saved as " + path + ": ")))
        << messages[0].toStdString();
    // Something must follow the prefix: the reason. Its wording is left open.
    EXPECT_GT(messages[0].size(), QString::fromStdString("The picture cannot be saved as " + path + ": ").size());
    EXPECT_TRUE(Form1->Visible());

    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "no-such-folder"));

    // No name stands for Cancel, which must raise no message.
    AnswerSaveDialog(std::nullopt);
    EXPECT_TRUE(Choose(1).isEmpty());
    ASSERT_TRUE(asked_);
    // Only the click's result.txt is there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
}

TEST_F(PlotViewTest, TheTooltipShowsThePointUnderThePointer)
{
    // The expected texts fit a scale of 2500 pixels per unit measured at pixel centres: column 910
    // gives (910.5 - 500) / 2500 = 0.1642, shown as 0,164. Column 499 gives -0.0002, which must
    // read 0 and not -0.
    const struct {
        int X, Y;
        const char* text;
    } cases[] = {
        {500, 500, "x = 0\ny = 0"},         {499, 499, "x = 0\ny = 0"},      // the middle, where the root is
        {0, 0, "x = -0,2\ny = -0,2"},       {999, 999, "x = 0,2\ny = 0,2"},  // the corners
        {999, 0, "x = 0,2\ny = -0,2"},      {0, 999, "x = -0,2\ny = 0,2"},
        {910, 777, "x = 0,164\ny = 0,111"}, {501, 498, "x = 0,001\ny = -0,001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TooltipAt(c.X, c.Y), c.text + menuLine) << c.X << "," << c.Y;
}

// A plain shown form: the fixture above clicks the defaults, which need a
// decimal comma.
using PlotViewUnderAPointLocaleTest = ShownFormTest;

TEST_F(PlotViewUnderAPointLocaleTest, TheTooltipHasADecimalPoint)
{
    // Set after the form is up, but before the tooltip text is made.
    const LocaleEnvironment english("en_US.UTF-8");
    EXPECT_EQ(TooltipAt(910, 0), "x = 0.164\ny = -0.2" + menuLine);
}

TEST_F(PlotViewTest, NothingOfThisTakesTheFocusOrChangesAPixel)
{
    QApplication::setActiveWindow(Form1->Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    // Puts the focus on a known field away from the plot, so that any theft by the steps below
    // shows up.
    Form1->Edit2->Widget()->setFocus();
    // Taken after the run has drawn, so only the steps below could change it.
    const std::vector<TColor> before = Pixels();

    TooltipAt(600, 600);
    QTest::mouseClick(PlotWidget(), Qt::LeftButton, {}, QPoint(600, 600));
    EXPECT_TRUE(Choose(0).isEmpty());
    AnswerSaveDialog((dir_.Path() / "saved.png").string());
    EXPECT_TRUE(Choose(1).isEmpty());

    // The plot takes the focus from the keyboard only (Tab), not from the mouse.
    EXPECT_EQ(PlotWidget()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit2->Widget());
    // Compared as a plain condition, so a failure does not print the contents of two vectors of a
    // million pixels.
    EXPECT_TRUE(Pixels() == before);
}

// Uses no fixture, because it has to see the plot before the first click. The form is declared
// last and so destroyed first, while the locale and the directory are still in place.
TEST(PlotAccessibility, TheWindowIsAWindowAndThePlotAnImageThatSaysWhereTheNewestPointIs)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const TemporaryWorkingDirectory directory("plot-accessibility-test");
    const ShownForm form;

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1 — " + QGuiApplication::applicationDisplayName());

    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(PlotWidget());
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->role(), QAccessible::Graphic);
    EXPECT_EQ(plot->text(QAccessible::Name), "Plot");
    const QString hint = QString::fromStdString(Form1->Image1->GetHint());
    // With nothing drawn, the description is the hint followed by a fixed sentence.
    EXPECT_EQ(plot->text(QAccessible::Description), hint + " No point has been drawn yet.");

    ASSERT_TRUE(AnswerMessageBoxes([] { Form1->Button1->OnClick(Form1->Button1); }).isEmpty());
    // The newest point is the last iterate, which Edit7 and Edit8 show.
    const std::string x = Form1->Edit7->GetText(), y = Form1->Edit8->GetText();
    // Asked again from the same interface, so the text has to reflect the click and not the state
    // when the interface was fetched.
    const QString description = plot->text(QAccessible::Description);
    // Ends at the semicolon: the part after it, the pixel position or the note that the point is
    // outside, is checked in the next test.
    EXPECT_TRUE(description.startsWith(hint + " Newest point: x = " + QString::fromStdString(x) +
                                       "; y = " + QString::fromStdString(y) + "; "))
        << description.toStdString();
}

TEST(PlotDescription, SaysWhereTheNewestPointIs)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PlotDescription("The plot.", std::nullopt), "The plot. No point has been drawn yet.");
    // On the same scale, 0.1642 * 2500 + 500 = 910.5 falls in column 910, and -0.2 gives row 0,
    // the first one still inside.
    EXPECT_EQ(PlotDescription("The plot.", Vertex{0.1642, -0.2}),
              "The plot. Newest point: x = 0,1642; y = -0,2; at pixel column 910, row 0.");
    // 0.2877... * 2500 + 500 is about 1219, past the last column 999. The coordinates are still
    // given, to 15 significant digits.
    EXPECT_EQ(PlotDescription("The plot.", Vertex{0.2877777777777778, 0.2877777777777778}),
              "The plot. Newest point: x = 0,287777777777778; y = 0,287777777777778; outside the plot.");
    // One coordinate that is not a number is enough to put the point outside the plot.
    EXPECT_EQ(PlotDescription("The plot.", Vertex{0, nan}),
              "The plot. Newest point: x = 0; y = NAN; outside the plot.");
}

}  // namespace
