#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "console_fixture.h"
#include "locale_environment.h"
#include "support/click.h"
#include "support/shown_form.h"
#include "temporary_directory.h"

namespace {

std::string WithPoints(std::string text)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

// The console program's block of a triangle is the one a click of the
// window appends for it, byte for byte: from six numbers with a point, from
// the same texts as the window's with --locale, and from a line of a file.
TEST(ConsoleRun, BlocksAreTheBlocksOfAClickOnTheSameTriangle)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const std::vector<std::vector<std::string>> triangles = {
        {"0,5", "0,3", "1", "1,1", "0,9", "1"},  // the window's defaults
        {"0", "0", "50", "0", "25", "1"},        // a rotation in the first iteration
        {"1", "1", "2", "2", "3", "3"},          // collinear
        {"-1,5", "-1,5", "-0,5", "-1,2", "-1,1", "-0,4"},
        {"0,002877", "-7", "1e-310", "3", "-2,5", "1e300"},
        {"0", "0", "0", "0", "0", "0"},  // zero divisors from the start
    };
    for (const auto& texts : triangles) {
        std::string line;
        for (const std::string& text : texts)
            line += (line.empty() ? "" : "; ") + text;
        SCOPED_TRACE(line);
        const TemporaryWorkingDirectory dir("console-window-test");
        {
            const ShownForm form;
            TEdit* inputs[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
            for (int i = 0; i < 6; ++i)
                inputs[i]->SetText(texts[static_cast<std::size_t>(i)]);
            EXPECT_EQ(ClickButton1Messages(), "");
        }
        const std::string clicked = dir.Read("result.txt");
        ASSERT_GT(clicked.size(), 20u * 60);

        std::vector<std::string> point = {"--output", "point.txt", "--"}, locale = {"--locale", "--output", "locale.txt"};
        for (const std::string& text : texts) {
            point.push_back(WithPoints(text));
            locale.push_back(text);
        }
        EXPECT_EQ(RunConsoleWith(point).code, ExitDone);
        EXPECT_EQ(RunConsoleWith(locale).code, ExitDone);
        EXPECT_EQ(RunConsoleWith({"--locale", "--input", "-", "--output", "line.txt"}, line + "\n").code, ExitDone);
        EXPECT_EQ(dir.Read("point.txt"), clicked);
        EXPECT_EQ(dir.Read("locale.txt"), clicked);
        EXPECT_EQ(dir.Read("line.txt"), clicked);
    }
}

}  // namespace
