#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "locale_environment.h"
#include "number_text/number_text.h"
#include "run_block.h"
#include "support/click.h"
#include "support/shown_form.h"
#include "temporary_directory.h"

namespace {

// write_blocks stands in for the window in the comparison of two builds, so
// its block must be the one a click writes, byte for byte.
TEST(RunBlock, EqualsTheBlockOfAClickOnTheSameTriangle)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    const std::vector<std::vector<std::string>> triangles = {
        {"0,5", "0,3", "1", "1,1", "0,9", "1"},  // rotations, then a zero divisor
        {"0", "0", "50", "0", "25", "1"},        // a rotation in the first iteration
        {"1", "1", "2", "2", "3", "3"},          // zero divisors from the start
        {"0,002877", "-7", "1e-310", "3", "-2,5", "1e300"},
    };
    for (const auto& texts : triangles) {
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " + texts[4] + " " + texts[5]);
        const TemporaryWorkingDirectory dir("run-block-test");
        {
            const ShownForm form;
            TEdit* inputs[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
            for (int i = 0; i < 6; ++i)
                inputs[i]->SetText(texts[i]);
            EXPECT_TRUE(ClickButton1().isEmpty());
        }

        double v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = static_cast<double>(StrToFloat(texts[i]));
        {
            ResultFile file("blocks.txt");
            WriteRunBlock(file, {v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
        }
        const std::string clicked = dir.Read("result.txt");
        EXPECT_GT(clicked.size(), 20u * 60);
        EXPECT_EQ(dir.Read("blocks.txt"), clicked);
    }
}

}  // namespace
