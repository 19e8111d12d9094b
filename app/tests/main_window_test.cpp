/*
 * Drives the shown form through its controls and checks what a click on its button leaves behind:
 * the output fields, the plot's pixels, result.txt and any message box. The expected values come
 * from running the solver directly on the default inputs, so a test compares the form with the
 * solver and not with stored numbers alone. Tests work in a temporary directory, where the click's
 * result.txt lands. The default input texts use a decimal comma, so a test that clicks them
 * unchanged sets a German locale first. Other tests check the form's layout, tab order and
 * scrolling against its description and need no run.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/unit1.h"
#include "locale_environment.h"
#include "app/iterate_plot.h"
#include "output/plot_mapping.h"
#include "platform/font_substitutes.h"
#include "number_text/number_text.h"
#include "number_text/separator_setting.h"
#include "result_file_faults.h"
#include "result_file_format.h"
#include "solver/run.h"
#include "solver_fixtures.h"
#include "support/click.h"
#include "support/default_click_block.h"
#include "support/shown_form_test.h"
#include "system_reasons.h"
#include "temporary_directory.h"

namespace {

// What a run should leave on the form: the last point with its SqT and Sq, the number of
// rotations, and the final colour of each pixel drawn.
struct LastIterate {
    double x, y, SqT, Sq;
    int rotations;
    // Keyed by (X, Y), so a later drawing on the same pixel overwrites the earlier colour and only
    // the last one is kept. Walking the map goes by coordinate, not by drawing order.
    std::map<std::pair<int, int>, TColor> pixels;  // what the run draws, in order
};

// The default triangle run through the solver alone, for comparison.
LastIterate ReferenceRun()
{
    SolverState s = StartingFromTheDefaults();
    // The braces zero the struct, so rotations counts up from 0.
    LastIterate out{};
    // The marker goes in before the run, so an iterate that lands on the same pixel turns it
    // black, as on the form.
    out.pixels[{RootMarkerPixel, RootMarkerPixel}] = clRed;
    RunIterations(s, [&out](const SolverState& state, bool rotation) {
        const auto X = PlotPixelIndex(state.x), Y = PlotPixelIndex(state.y);
        // An iterate without a pixel index, or with one outside 0 to PlotSide - 1, draws nothing
        // but still counts towards the rotations.
        if (X && Y && *X >= 0 && *X < PlotSide && *Y >= 0 && *Y < PlotSide)
            out.pixels[{*X, *Y}] = clBlack;
        // Adds 1 for a step flagged as a rotation and 0 otherwise.
        out.rotations += rotation;
    });
    out.x = s.x;
    out.y = s.y;
    out.SqT = s.SqT;
    out.Sq = s.Sq;
    return out;
}

// The lines of the result file, each ended by this system's line end.
std::vector<std::string> Lines(const std::string& text)
{
    const std::string lineEnd = TextFileLineEnd;
    std::vector<std::string> lines;
    size_t start = 0;
    // The search resumes after the whole line end, whatever its length. Text after the last line
    // end is dropped: with "\n" as the line end, "a\nb\n" gives a and b, but "a\nb" gives only a.
    for (size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Fixture with a shown form and a working directory of its own. The directory member exists before
// SetUp runs and goes only after TearDown.
class MainWindowTest : public ShownFormTest {
protected:
    // The order is x, y, SqT, Sq, and the expected lists in the tests follow it.
    std::vector<std::string> Outputs() const
    {
        return {Form1->Edit7->GetText(), Form1->Edit8->GetText(), Form1->Edit9->GetText(), Form1->Edit10->GetText()};
    }

    TCanvas& Canvas() const { return *Form1->Image1->GetCanvas(); }

    TemporaryWorkingDirectory dir_{"main-window-test"};
};

// Each row of the form's description (app/unit1_form.cpp) is the control of
// the form class's field of its name, of its kind, where the row puts it in
// the one client area, with its text; the window is where and as the
// description says.
TEST_F(MainWindowTest, ControlsAsDescribed)
{
    // Ties each name to the form's pointer of that name, so a description row can be checked
    // against the field the program really uses.
    const std::map<std::string, TControl*> fields = {
        {"Edit1", Form1->Edit1}, {"Edit2", Form1->Edit2},   {"Edit3", Form1->Edit3},     {"Edit4", Form1->Edit4},
        {"Edit5", Form1->Edit5}, {"Edit6", Form1->Edit6},   {"Edit7", Form1->Edit7},     {"Edit8", Form1->Edit8},
        {"Edit9", Form1->Edit9}, {"Edit10", Form1->Edit10}, {"Button1", Form1->Button1}, {"Image1", Form1->Image1},
    };
    // Equal counts, together with the lookup of each row below, leave no field without a row as
    // long as no row name repeats.
    EXPECT_EQ(TFORM1.Controls.size(), fields.size());
    for (const ControlDescription& row : TFORM1.Controls) {
        SCOPED_TRACE(row.Name);
        const auto field = fields.find(row.Name);
        // Has to stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(field, fields.end()) << "no field of the form class";
        TControl* control = field->second;
        EXPECT_EQ(Form1->FindComponent(row.Name), control);
        // A row that is neither an edit nor a button is taken to be an image.
        const bool ofItsKind = row.Kind == ControlKind::Edit     ? dynamic_cast<TEdit*>(control) != nullptr
                               : row.Kind == ControlKind::Button ? dynamic_cast<TButton*>(control) != nullptr
                                                                 : dynamic_cast<TImage*>(control) != nullptr;
        EXPECT_TRUE(ofItsKind);
        EXPECT_EQ(control->Widget()->geometry(), QRect(row.Left, row.Top, row.Width, row.Height));
        EXPECT_EQ(control->GetText(), row.Text);
        // Geometry is relative to the parent widget, so the positions above are comparable only if
        // all controls share one parent.
        EXPECT_EQ(control->Widget()->parentWidget(), Form1->Edit1->Widget()->parentWidget());
    }
    EXPECT_EQ(Form1->Image1->Widget()->size(), QSize(PlotSide, PlotSide));
    EXPECT_EQ(Form1->Image1->Widget()->focusPolicy(), Qt::TabFocus);

    QWidget* window = Form1->Window();
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(TFORM1.Caption));
    EXPECT_EQ(window->frameGeometry(), QRect(TFORM1.Left, TFORM1.Top, TFORM1.Width, TFORM1.Height));
    EXPECT_EQ(window->font().family(), ScreenFace(TFORM1.Font.Name));
    // The description gives the height as a negative number for a size in pixels. Qt reports -1 as
    // the pixel size of a font that was set in points, so such a font would fail here too.
    EXPECT_EQ(window->font().pixelSize(), -TFORM1.Font.Height);
}

// The plot is the last stop, for a screen reader, before the focus wraps.
TEST_F(MainWindowTest, TabOrderRunsThroughInputsButtonOutputsAndThePlot)
{
    QApplication::setActiveWindow(Form1->Window());
    // Without an active window no widget holds the focus, and focusWidget() below would give null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    Form1->Edit1->Widget()->setFocus();
    // Twelve stops for twelve Tab presses starting on Edit1. The last entry is Edit1 again, which
    // proves the wrap.
    const TControl* expected[] = {Form1->Edit2, Form1->Edit3,   Form1->Edit4,  Form1->Edit5,
                                  Form1->Edit6, Form1->Button1, Form1->Edit7,  Form1->Edit8,
                                  Form1->Edit9, Form1->Edit10,  Form1->Image1, Form1->Edit1};
    for (const TControl* next : expected) {
        // The key goes to whichever widget has the focus now, so each step depends on the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next->Widget()) << "expected " << next->Name();
    }
}

TEST_F(MainWindowTest, ClientAreaScrollsToTheWholeImage)
{
    auto* scroller = Form1->Window()->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // Lets pending layout events run, since the scroll bars get their ranges from the layout.
    QTest::qWait(10);
    // At the designed size the image reaches past the window; scrolled to the
    // far end, its lower right pixel is in view, and so is the root marker on the way.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    // The image is 1000 pixels on a side, so (999, 999) is its last pixel. mapTo gives its place
    // in the viewport at the current scroll position, so both bars must be moved first.
    const QPoint corner = Form1->Image1->Widget()->mapTo(scroller->viewport(), QPoint(999, 999));
    EXPECT_TRUE(scroller->viewport()->rect().contains(corner)) << corner.x() << "," << corner.y();
    const QPoint marker =
        Form1->Image1->Widget()->mapTo(scroller->viewport(), QPoint(RootMarkerPixel, RootMarkerPixel));
    EXPECT_TRUE(scroller->viewport()->rect().contains(marker)) << marker.x() << "," << marker.y();
}

TEST_F(MainWindowTest, ClickUnderACommaLocaleRunsTheDefaultTriangle)
{
    // Must be in place before the click, since the default texts such as 0,5 are read with the
    // locale's decimal separator.
    const LocaleEnvironment german("de_DE.UTF-8");
    // The click returns the texts of the message boxes it raised, so an empty list means it ran
    // without complaint.
    EXPECT_TRUE(ClickButton1().isEmpty());

    const LastIterate last = ReferenceRun();
    EXPECT_EQ(Outputs(), (std::vector<std::string>{FloatToStr(last.x), FloatToStr(last.y), FloatToStr(last.SqT),
                                                   FloatToStr(last.Sq)}));
    // Guards the comparison above: it would also hold if both sides were written with a point.
    EXPECT_NE(Form1->Edit9->GetText().find(','), std::string::npos) << Form1->Edit9->GetText();

    const std::string content = dir_.Read("result.txt");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(content.rfind(ResultHeader, 0), 0u);
    const auto lines = Lines(content);
    // Two lines stand before the first row, which is at index 2; then come 20 more, plus one for
    // each rotation. Stopping here on a mismatch also keeps the indexing below in range.
    ASSERT_EQ(lines.size(), 2u + 20 + last.rotations);
    // The fifth column is the distance of the point from the origin: the square root of 2 *
    // 0.2877777778 squared is 0.4069792363.
    EXPECT_EQ(lines[2], "0.2877777778" + Gap + "0.2877777778" + Gap + "0.0150000000" + Gap + "0.8900000000" + Gap +
                            "0.4069792363");
    EXPECT_EQ(lines[4], "povorot");
    // The file keeps decimal points even while the form shows commas.
    EXPECT_EQ(content.find(','), std::string::npos);
    EXPECT_EQ(content, DefaultClickBlock());
}

TEST_F(MainWindowTest, PlotAfterARun)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    ASSERT_TRUE(ClickButton1().isEmpty());
    const auto expected = ReferenceRun().pixels;
    // Keeps the scan below from passing on a run that drew next to nothing.
    ASSERT_GT(expected.size(), 3u);
    int drawn = 0;
    for (int Y = 0; Y < 1000; ++Y)
        for (int X = 0; X < 1000; ++X) {
            const auto found = expected.find({X, Y});
            const TColor colour = Canvas().GetPixel(X, Y);
            if (found == expected.end()) {
                // An assertion, so that a wrong background stops at its first pixel and does not
                // report up to a million failures. The few drawn pixels below are all reported.
                ASSERT_EQ(colour, clWhite) << X << "," << Y;
            } else {
                EXPECT_EQ(colour, found->second) << X << "," << Y;
                ++drawn;
            }
        }
    // Equality shows that the scan met every expected pixel, so none of them lies outside the 1000
    // by 1000 surface.
    EXPECT_EQ(drawn, static_cast<int>(expected.size()));
    EXPECT_EQ(Canvas().GetPixel(910, 910), clBlack);  // the second iterate
    // A late iterate of this run lands on the root marker and replaces it.
    EXPECT_EQ(Canvas().GetPixel(RootMarkerPixel, RootMarkerPixel), clBlack);
}

TEST_F(MainWindowTest, LaterPixelsReplaceEarlierOnesAndPixelsOffTheSurfaceAreIgnored)
{
    TCanvas& canvas = Canvas();
    // (0.0001, 0.0001) maps onto the root marker's pixel.
    DrawRootMarker(canvas);
    DrawIterate(canvas, 0.0001, 0.0001);
    EXPECT_EQ(canvas.GetPixel(RootMarkerPixel, RootMarkerPixel), clBlack);
    DrawRootMarker(canvas);
    EXPECT_EQ(canvas.GetPixel(RootMarkerPixel, RootMarkerPixel), clRed);

    // The first pair fixes the element type for the bare braces after it. The first four points
    // lie one step beyond each edge in turn, and the last takes the extremes of the integer range.
    for (auto [X, Y] : {std::pair{-1, 0}, {0, -1}, {1000, 5}, {5, 1000}, {INT32_MIN, INT32_MAX}})
        canvas.SetPixel(X, Y, clBlack);
    // Neither point has a pixel: 1e300 is far beyond any integer index, and a NaN has no position
    // at all.
    DrawIterate(canvas, 1e300, 0);
    DrawIterate(canvas, 0, std::numeric_limits<double>::quiet_NaN());
    int nonWhite = 0;
    for (int Y = 0; Y < 1000; ++Y)
        for (int X = 0; X < 1000; ++X)
            nonWhite += canvas.GetPixel(X, Y) != clWhite;
    // The one coloured pixel is the root marker redrawn above; anything more would come from the
    // ignored points.
    EXPECT_EQ(nonWhite, 1);
}

TEST_F(MainWindowTest, DefaultsUnderAPointLocaleStopAtTheFirstFieldThenValidInputsRun)
{
    const LocaleEnvironment english("", "", "en_US.UTF-8");
    // A single message, although other default texts have a comma too: reading stops at the first
    // field that fails.
    EXPECT_EQ(ClickButton1(), QStringList{QString::fromStdString(
                                  "'0,5' in the field P1 x (Edit1) is not a valid floating point value. Numbers are "
                                  "written with a decimal point here, as in 0.5; " +
                                  WhereTheSeparatorIsChosen())});
    // The failed click leaves no trace: no file, the output fields still at their initial texts,
    // and no root marker. The inputs are therefore read before anything is written or drawn.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "result.txt"));
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"x", "y", "SqT", "Sq"}));
    EXPECT_EQ(Canvas().GetPixel(RootMarkerPixel, RootMarkerPixel), clWhite);
    EXPECT_TRUE(Form1->Visible());

    // The default triangle written with points, so ReferenceRun still gives the expected result.
    const char* pointTexts[] = {"0.5", "0.3", "1", "1.1", "0.9", "1"};
    TEdit* inputs[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
    for (int i = 0; i < 6; ++i)
        inputs[i]->SetText(pointTexts[i]);
    EXPECT_TRUE(ClickButton1().isEmpty());
    EXPECT_EQ(Form1->Edit7->GetText(), FloatToStr(ReferenceRun().x));
    EXPECT_EQ(Canvas().GetPixel(910, 910), clBlack);
    EXPECT_EQ(dir_.Read("result.txt").rfind(ResultHeader, 0), 0u);
}

TEST_F(MainWindowTest, TwoClicksGiveTwoIdenticalBlocksAndTheSameOutputs)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    ASSERT_TRUE(ClickButton1().isEmpty());
    const auto first = Outputs();
    const std::string block = dir_.Read("result.txt");
    // Typed into the output fields: no effect on the next click.
    Form1->Edit7->SetText("123");
    Form1->Edit10->SetText("abc");
    ASSERT_TRUE(ClickButton1().isEmpty());
    EXPECT_EQ(Outputs(), first);
    // The second click appends its block and leaves the first untouched.
    EXPECT_EQ(dir_.Read("result.txt"), block + block);
}

// What result.txt is, seen from outside without opening it (a FIFO's open
// could wait): its kind, and a regular file's bytes or a directory's entries.
std::string WhatTheResultFileIs(const std::filesystem::path& path)
{
    // Looks at the entry itself, so a symbolic link is reported as a link and not as its target.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path);
    std::string what = std::to_string(static_cast<int>(status.type()));
    // The colon is added even when there are no bytes, so an empty regular file gives its type
    // number and a colon. Kinds not handled here, and a missing file, give the number alone.
    if (status.type() == std::filesystem::file_type::regular) {
        std::ifstream in(path, std::ios::binary);
        what += ":" + std::string(std::istreambuf_iterator<char>(in), {});
    } else if (status.type() == std::filesystem::file_type::directory) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            what += ":" + entry.path().filename().string();
    }
    return what;
}

// A file that cannot be opened (a directory, a FIFO without a reader, a
// read-only file) or written fails only the hand-over of the click's block,
// after the run: the window shows the whole run, plot included, the message
// says why the block is missing, the file is as it was, and the window goes on.
TEST_F(MainWindowTest, AnUnwritableResultFileStillShowsTheWholeRunAndWhyTheBlockIsMissing)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const LastIterate last = ReferenceRun();
    const std::vector<std::string> shown = {FloatToStr(last.x), FloatToStr(last.y), FloatToStr(last.SqT),
                                            FloatToStr(last.Sq)};
    const std::filesystem::path result = dir_.Path() / "result.txt";
    for (const OpenOrWriteFault& fault : OpenAndWriteFaults()) {
        SCOPED_TRACE(fault.name);
        // Clears whatever the previous fault left under this name, be it a file or a directory, so
        // that each fault starts from nothing.
        std::filesystem::remove_all(result);
        // The window as before its first click.
        for (TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
            output->SetText("");
        // Wiping every pixel the run draws means the colours checked below can come only from this
        // click.
        for (const auto& [pixel, colour] : last.pixels)
            Canvas().SetPixel(pixel.first, pixel.second, clWhite);

        // Held until the end of the iteration, so the fault outlasts the checks and is released
        // before the next one is set up.
        const std::shared_ptr<void> inPlace = fault.make();
        // Taken after the fault is in place and before the click, so any difference later is the
        // click's doing.
        const std::string before = WhatTheResultFileIs(result);
        EXPECT_EQ(ClickButton1(), QStringList{QString::fromStdString(fault.message)});
        EXPECT_EQ(Outputs(), shown);
        for (const auto& [pixel, colour] : last.pixels)
            EXPECT_EQ(Canvas().GetPixel(pixel.first, pixel.second), colour) << pixel.first << "," << pixel.second;
        EXPECT_EQ(WhatTheResultFileIs(result), before);
        EXPECT_TRUE(Form1->Visible());
    }

    std::filesystem::remove_all(result);
    EXPECT_TRUE(ClickButton1().isEmpty());
    // Exactly one block: the blocks of the failed clicks are not kept back and written later.
    EXPECT_EQ(dir_.Read("result.txt"), DefaultClickBlock());
}

}  // namespace
