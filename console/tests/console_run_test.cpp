/*
 * Runs the console program inside the test process and compares its exit code, its standard output
 * and error and the files it leaves with exact expected bytes. The expected blocks come from
 * BlocksOf, which uses the result file's own writer, so the layout of a block is not repeated
 * here. Refused numbers and options must give ExitBadInput, and files that cannot be read or
 * written ExitFileFault. The file names are relative, so the tests depend on the current directory
 * that their fixture sets up.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "console/run_summary.h"
#include "output/text_line_end.h"
#include "result_file_faults.h"
#include "temporary_directory.h"

namespace {

// These four, in this order, are the triangles of the text below, so BlocksOf on them gives what a
// run over that text must write.
const std::vector<double> Defaults = {0.5, 0.3, 1, 1.1, 0.9, 1};
const std::vector<double> AtTheOtherRoot = {-1.5, -1.5, -0.5, -1.2, -1.1, -0.4};
const std::vector<double> Flat = {0, 0, 50, 0, 25, 1};
const std::vector<double> Coincident = {0, 0, 0, 0, 0, 0};

// Four triangles as a teacher's file might hold them.
const std::string Triangles = "# triangles of the class\n"
                              "0.5 0.3 1 1.1 0.9 1\n"
                              "\n"
                              "-1.5, -1.5, -0.5, -1.2, -1.1, -0.4   # near (-1, -1)\n"
                              "0;0;50;0;25;1\r\n"
                              "0 0 0 0 0 0";  // no line end after the last

// GoogleTest builds the fixture anew for each test, so dir_ is made before the test's body and
// ends after it, and no test meets the result.txt of another.
class ConsoleRunTest : public ::testing::Test {
protected:
    TemporaryWorkingDirectory dir_{"console-run-test"};
};

TEST_F(ConsoleRunTest, SixNumbersWriteTheBlockOfTheirTriangleToResultTxt)
{
    // A file that already has content shows that the block is appended after it and replaces
    // nothing.
    const std::string before = "an earlier block\n";
    WriteFile("result.txt", before);
    const ConsoleResult run = RunConsoleWith({"-1.5", "-1.5", "-0.5", "-1.2", "-1.1", "-0.4"});
    EXPECT_EQ(run.code, ExitDone);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile("result.txt"), before + BlocksOf({AtTheOtherRoot}));
}

TEST_F(ConsoleRunTest, AFileStandardInputAndStandardOutputGiveTheSameBlocks)
{
    // One expected string serves each way in and out, so a difference between any two of them
    // shows.
    const std::string expected = BlocksOf({Defaults, AtTheOtherRoot, Flat, Coincident});
    // If BlocksOf gave nothing, an empty result would pass the comparisons below; four blocks must
    // come to more than 8000 bytes.
    ASSERT_GT(expected.size(), 4 * 2000u);
    WriteFile("triangles.txt", Triangles);

    EXPECT_EQ(RunConsoleWith({"--input", "triangles.txt"}).code, ExitDone);
    EXPECT_EQ(ReadFile("result.txt"), expected);
    // The program appends, so without this the next run would leave eight blocks in the file.
    std::filesystem::remove("result.txt");

    EXPECT_EQ(RunConsoleWith({"--input", "-"}, Triangles).code, ExitDone);
    EXPECT_EQ(ReadFile("result.txt"), expected);

    // The form with = puts option and value in one argument. With another output named, result.txt
    // keeps the blocks of the run before, which the last check relies on.
    EXPECT_EQ(RunConsoleWith({"--input=triangles.txt", "--output=other.txt"}).code, ExitDone);
    EXPECT_EQ(ReadFile("other.txt"), expected);

    const ConsoleResult toStdout = RunConsoleWith({"--output", "-", "--input", "-"}, Triangles);
    EXPECT_EQ(toStdout.code, ExitDone);
    EXPECT_EQ(toStdout.out, expected);
    EXPECT_EQ(ReadFile("result.txt"), expected);  // untouched
}

TEST_F(ConsoleRunTest, ABytesOrderMarkBeforeTheFirstLineIsSkipped)
{
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the 0 of 0.5 is one.
    EXPECT_EQ(RunConsoleWith({"--input", "-"}, "\xEF\xBB\xBF" "0.5 0.3 1 1.1 0.9 1\n").code, ExitDone);
    EXPECT_EQ(ReadFile("result.txt"), BlocksOf({Defaults}));
}

// The field written lists the triangles whose blocks must be in result.txt after the run, and err
// is the whole of standard error, not a part of it.
struct BadInputCase {
    const char* name;
    std::string input;
    bool keepGoing;
    std::vector<std::vector<double>> written;
    std::string err;
};

TEST_F(ConsoleRunTest, ABadLineIsRefusedWithItsNumberAndNothingOfItIsWritten)
{
    const std::string six = "a line holds six numbers, P1 x P1 y P2 x P2 y P3 x P3 y";
    const BadInputCase cases[] = {
        {"stops at the bad line", "0.5 0.3 1 1.1 0.9 1\n1 2 3 4 abc 6\n0 0 50 0 25 1\n", false, {Defaults},
         "trisecant-run: standard input:2: P3 x: 'abc' is not a number; numbers are written with a decimal point, "
         "as in 0.5 (--locale reads them as the window does)\n"},
        {"goes on after each bad line", "1 2 3\n0.5 0.3 1 1.1 0.9 1\n# fine\n1 2 3 4 5 6 7\n0 0 50 0 25 1\n", true,
         {Defaults, Flat},
         "trisecant-run: standard input:1: P2 y is missing; " + six +
             "\ntrisecant-run: standard input:4: '7' after P3 y is one number too many; " + six + "\n"},
        {"the first line bad", "1e999 0 0 0 0 0\n0.5 0.3 1 1.1 0.9 1\n", false, {},
         "trisecant-run: standard input:1: P1 x: '1e999' is out of the range of a floating point value; numbers "
         "are 0 or range in size from about 4.9E-324 to 1.79E308\n"},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Blocks are appended, so each case has to begin without the file of the one before.
        std::filesystem::remove("result.txt");
        std::vector<std::string> arguments = {"--input", "-"};
        if (c.keepGoing)
            arguments.push_back("--keep-going");
        const ConsoleResult run = RunConsoleWith(arguments, c.input);
        // One refused line is enough for this code, even when --keep-going let the good lines
        // after it be written.
        EXPECT_EQ(run.code, ExitBadInput);
        EXPECT_EQ(run.err, c.err);
        // ReadFile gives an empty string for a missing file as for an empty one, so a case with
        // nothing written leaves open whether the file was made.
        EXPECT_EQ(ReadFile("result.txt"), c.written.empty() ? "" : BlocksOf(c.written));
    }
}

TEST_F(ConsoleRunTest, ABadCommandLineIsRefusedBeforeAnythingIsWritten)
{
    const std::string hint = "\nTry 'trisecant-run --help' for more.\n";
    const std::string point = "numbers are written with a decimal point, as in 0.5 (--locale reads them as the window does)";
    // A fault in a number ends with how numbers are written, a fault in the form of the command
    // line with the hint to --help. Each argument is one number here, so '1,1' is refused and not
    // split at its comma as in a line of a file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"0.5", "0.3", "1", "1,1", "0.9", "1"}, "trisecant-run: P2 y: '1,1' is not a number; " + point + "\n"},
        {{"0.5", "0.3", "1", "1.1", "0.9"}, "trisecant-run: a triangle is six numbers X1 Y1 X2 Y2 X3 Y3, not 5" + hint},
        {{}, "trisecant-run: give a triangle as six numbers X1 Y1 X2 Y2 X3 Y3, or a file of them with --input" + hint},
        {{"--input", "t.txt", "1", "2", "3", "4", "5", "6"},
         "trisecant-run: give a triangle either as six numbers or with --input, not both" + hint},
        {{"--input"}, "trisecant-run: '--input' needs a file name (- for standard input)" + hint},
        {{"--output=", "--input", "-"}, "trisecant-run: '--output' needs a file name, not an empty one" + hint},
        {{"--input", "a", "--input", "b"}, "trisecant-run: '--input' is given twice" + hint},
        {{"--summary=yes", "--input", "-"}, "trisecant-run: '--summary' takes no value" + hint},
        {{"--sumary", "--input", "-"}, "trisecant-run: unknown option '--sumary'" + hint},
    };
    for (const auto& [arguments, err] : cases) {
        SCOPED_TRACE(err);
        // Standard input holds a good triangle, so in the cases with --input - a run that went on
        // after the fault would have something to write, and the checks below would see it.
        const ConsoleResult run = RunConsoleWith(arguments, "0.5 0.3 1 1.1 0.9 1\n");
        EXPECT_EQ(run.code, ExitBadInput);
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists("result.txt"));
    }
}

TEST_F(ConsoleRunTest, ANumberAfterTheEndOfTheOptionsMayLookLikeOne)
{
    // The first test gives the same numbers without the two dashes; both forms must lead to the
    // same block.
    EXPECT_EQ(RunConsoleWith({"--", "-1.5", "-1.5", "-0.5", "-1.2", "-1.1", "-0.4"}).code, ExitDone);
    EXPECT_EQ(ReadFile("result.txt"), BlocksOf({AtTheOtherRoot}));
}

TEST_F(ConsoleRunTest, AnInputThatCannotBeReadNamesItAndTheSystemsReason)
{
    const ConsoleResult run = RunConsoleWith({"--input", "missing.txt"});
    EXPECT_EQ(run.code, ExitFileFault);
    // The reason is taken from strerror, since its wording differs between systems.
    EXPECT_EQ(run.err, std::string("trisecant-run: Cannot read missing.txt: ") + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(ReadFile("result.txt"), "");
}

TEST_F(ConsoleRunTest, AnOutputThatCannotBeOpenedOrWrittenNamesItAndTheSystemsReason)
{
    for (const OpenOrWriteFault& fault : OpenAndWriteFaults()) {
        SCOPED_TRACE(fault.name);
        const TemporaryWorkingDirectory dir("console-run-fault");
        // Declared after dir and so destroyed before it: what make() returned ends while the
        // directory is still there.
        const auto inPlace = fault.make();
        const ConsoleResult run = RunConsoleWith({"--input", "-"}, Triangles);
        EXPECT_EQ(run.code, ExitFileFault);
        EXPECT_EQ(run.err, "trisecant-run: " + fault.message + "\n");
    }
}

// A block that does not fit is taken out again: the file ends with the last
// whole block, and the program stops there.
TEST_F(ConsoleRunTest, ABlockThatCannotBeWrittenWholeLeavesTheBlocksBeforeIt)
{
    // A reason that is not empty means that this system cannot bring about the fault, and the test
    // is skipped with it.
    if (const std::string why = WriteFaultsUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    const std::string first = BlocksOf({Defaults});
    ConsoleResult run;
    {
        // Room for the first block and 100 bytes more, so the second block breaks off midway. The
        // scope ends the limit before the results are checked.
        const WriteLimit limit(first.size() + 100);
        run = RunConsoleWith({"--input", "-"}, Triangles);
    }
    EXPECT_EQ(run.code, ExitFileFault);
    EXPECT_EQ(run.err, std::string("trisecant-run: Cannot write to result.txt: ") + WriteLimit::Reason + "\n");
    EXPECT_EQ(ReadFile("result.txt"), first);
}

TEST_F(ConsoleRunTest, TheSummaryGoesToStandardOutputOrReplacesItsFile)
{
    const ConsoleResult run = RunConsoleWith({"--summary", "--input", "-"}, Triangles);
    EXPECT_EQ(run.code, ExitDone);
    const std::string end(TextLineEnd);
    EXPECT_TRUE(run.out.starts_with(std::string(SummaryHeader) + end)) << run.out;
    std::size_t lines = 0;
    // Moving on by the length of the line end keeps one from being counted twice.
    for (std::size_t at = 0; (at = run.out.find(end, at)) != std::string::npos; at += end.size())
        ++lines;
    // The header and four rows: the last row has its line end too, though the last line of the
    // input has none.
    EXPECT_EQ(lines, 5u);
    EXPECT_NE(run.out.find(end + "0.5,0.3,1,1.1,0.9,1,"), std::string::npos);
    // The row of Coincident: its last point and error are NaN, and the two commas after breakdown
    // enclose the empty first_within.
    EXPECT_NE(run.out.find(end + "0,0,0,0,0,0,nan,nan,nan,breakdown,,"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists("result.txt"));

    // More than 5000 bytes, so that a file written over but not cut to its new length would keep
    // some of the dots at its end.
    WriteFile("summary.csv", "an older summary, longer than the new one will be" + std::string(5000, '.'));
    EXPECT_EQ(RunConsoleWith({"--summary", "--output", "summary.csv", "--input", "-"}, Triangles).code, ExitDone);
    EXPECT_EQ(ReadFile("summary.csv"), run.out);
}

TEST_F(ConsoleRunTest, HelpAndVersionGoToStandardOutput)
{
    const ConsoleResult help = RunConsoleWith({"--help"});
    EXPECT_EQ(help.code, ExitDone);
    EXPECT_TRUE(help.out.starts_with("Usage: trisecant-run [OPTION]... X1 Y1 X2 Y2 X3 Y3\n"));
    // The name must follow two blanks, so a mention after a single blank within a sentence does
    // not count.
    for (const char* option : {"--input", "--output", "--locale", "--summary", "--keep-going", "--version"})
        EXPECT_NE(help.out.find(std::string("  ") + option), std::string::npos) << option;
    const ConsoleResult version = RunConsoleWith({"--version"});
    EXPECT_EQ(version.code, ExitDone);
    EXPECT_EQ(version.out, "trisecant-run (trisecant) " TRISECANT_VERSION "\n");
    EXPECT_EQ(version.err + help.err, "");
}

}  // namespace
