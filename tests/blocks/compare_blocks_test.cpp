/*
 * Checks the block comparison at two levels: CompareBlocks on texts in memory, then
 * CompareBlocksCommand on real files, through its exit code, output and kept files. Both levels
 * start from the same three-block text and change one thing at a time, so the expected counts and
 * positions can be worked out by hand. The command tests share a fixture that writes the inputs to
 * a temporary directory and collects both output streams.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "block_comparison.h"
#include "compare_blocks_command.h"
#include "temporary_directory.h"

namespace {

const std::string Header =
    "      x                        y                 SquareTriangle               Square             error";

// A block as the result file writes it: the header, an empty line, rows.
std::string Block(const std::vector<std::string>& rows)
{
    std::string text = Header + "\n\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

// Each numeric row starts with its block's number, so no two blocks are equal and a mix-up of
// blocks would show as a difference.
const std::string B1 = Block({"1 1", "povorot", "1 2"});
const std::string B2 = Block({"2 1", "2 2", "2 3"});
const std::string B3 = Block({"3 1"});
const std::string Three = B1 + B2 + B3;

std::string WithCrLf(const std::string& text)
{
    // Puts a CR before every LF and leaves the rest alone: "a\nb\n" becomes "a\r\nb\r\n". A text
    // that already has CR LF would get a second CR.
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

TEST(CompareBlocks, CountsEachBlockAndFindsWhereTheFirstDiffers)
{
    struct Case {
        const char* what;
        std::string second;
        std::size_t expectedBlocks, blocks, equal, different, block, line;
    };
    const Case cases[] = {
        {"the same", Three, 0, 3, 3, 0, 0, 0},
        {"a row of the second block", B1 + Block({"2 1", "2 2", "2 X"}) + B3, 0, 3, 2, 1, 2, 5},
        {"a rotation more", B1 + Block({"2 1", "povorot", "2 2", "2 3"}) + B3, 0, 3, 2, 1, 2, 4},
        {"the last line without its line end", B1 + B2 + B3.substr(0, B3.size() - 1), 0, 3, 2, 1, 3, 3},
        {"the last block missing", B1 + B2, 0, 3, 2, 1, 3, 1},
        {"one block more", Three + B3, 0, 4, 3, 1, 4, 1},
        {"fewer blocks in both than expected", Three, 5, 5, 3, 2, 4, 1},
        {"a line before the first block", "stray\n" + Three, 0, 3, 3, 1, 0, 1},
        {"no header at all", "1 1\n", 0, 3, 0, 4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockComparisonOptions options;
        options.expectedBlocks = c.expectedBlocks;
        const BlockComparison r = CompareBlocks(Three, c.second, options);
        EXPECT_EQ(r.blocks, c.blocks);
        EXPECT_EQ(r.equal, c.equal);
        EXPECT_EQ(r.different, c.different);
        if (c.different == 0) {
            EXPECT_TRUE(r.firstDifferences.empty());
            continue;
        }
        // An assertion, because the next lines index the first element; on failure the remaining
        // cases are not run.
        ASSERT_FALSE(r.firstDifferences.empty());
        EXPECT_EQ(r.firstDifferences[0].block, c.block);
        EXPECT_EQ(r.firstDifferences[0].line, c.line);
    }
}

TEST(CompareBlocks, KeepsTheTextsOfTheFirstDifferingBlocksOnly)
{
    std::string first, second;
    // Only i = 0 gives equal blocks, so blocks 2 to 8 differ: seven are counted, but with kept = 5
    // the texts stop at block 6.
    for (int i = 0; i < 8; ++i) {
        first += Block({std::to_string(i)});
        second += Block({i == 0 ? "0" : "other"});
    }
    BlockComparisonOptions options;
    options.kept = 5;
    const BlockComparison r = CompareBlocks(first, second, options);
    EXPECT_EQ(r.equal, 1u);
    EXPECT_EQ(r.different, 7u);
    ASSERT_EQ(r.firstDifferences.size(), 5u);
    EXPECT_EQ(r.firstDifferences[0].block, 2u);
    EXPECT_EQ(r.firstDifferences[0].first, Block({"1"}));
    EXPECT_EQ(r.firstDifferences[0].second, Block({"other"}));
    EXPECT_EQ(r.firstDifferences[4].block, 6u);
}

// A Windows build ends its lines with CR LF; only that CR may be ignored.
TEST(CompareBlocks, IgnoresACarriageReturnOnlyRightBeforeALineFeed)
{
    BlockComparisonOptions ignoring;
    ignoring.ignoreCarriageReturns = true;

    const BlockComparison strict = CompareBlocks(Three, WithCrLf(Three), {});
    EXPECT_EQ(strict.equal, 0u);
    EXPECT_GT(strict.different, 0u);

    // Both orders, since the CR LF text may be either argument.
    for (const auto& [first, second] : {std::pair{Three, WithCrLf(Three)}, std::pair{WithCrLf(Three), Three}}) {
        const BlockComparison r = CompareBlocks(first, second, ignoring);
        EXPECT_EQ(r.equal, 3u);
        EXPECT_EQ(r.different, 0u);
    }

    // Neither CR stands before a line feed: one is inside a row of block 2, the other follows the
    // last line feed and so falls to block 3. Each spoils just that one block.
    const std::string loneCr = B1 + Block({"2 1", "2\r2", "2 3"}) + B3;
    const std::string crAtTheEnd = WithCrLf(Three) + "\r";
    for (const std::string& second : {loneCr, crAtTheEnd}) {
        const BlockComparison r = CompareBlocks(Three, second, ignoring);
        EXPECT_EQ(r.different, 1u);
        EXPECT_EQ(r.equal, 2u);
    }
}

class CompareBlocksCommandTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line ends as given. The temporary stream closes the file at the
        // end of the statement, before a command reads it.
        std::ofstream(dir_.Path() / name, std::ios::binary) << text;
    }
    int Run(std::vector<std::string> arguments)
    {
        // Emptied first, so that after several calls in one test the streams hold the last call's
        // text only.
        out_.str("");
        err_.str("");
        return CompareBlocksCommand(arguments, out_, err_);
    }
    std::string LastLine() const
    {
        std::string text = out_.str(), line;
        std::istringstream in(text);
        // Ends with the last line read, which is the summary; stays empty when nothing was
        // printed.
        for (std::string l; std::getline(in, l);)
            line = l;
        return line;
    }

    // Write uses this directory's path while Run gets bare file names, so the tests rely on it
    // being the working directory.
    TemporaryWorkingDirectory dir_{"compare-blocks-test"};
    std::ostringstream out_, err_;
};

TEST_F(CompareBlocksCommandTest, ReportsTheDifferingBlockWithItsTriangleAndKeepsBoth)
{
    const std::string changed = Block({"2 1", "2 X", "2 3"});
    Write("blocks-a.txt", Three);
    Write("blocks-b.txt", B1 + changed + B3);
    Write("triangles.txt", "t1\nt2\nt3\n");

    EXPECT_EQ(Run({"--triangles", "triangles.txt", "--keep", "differences", "blocks-a.txt", "blocks-b.txt"}), 1);
    const std::string out = out_.str();
    EXPECT_NE(out.find("block 2 differs at its line 4:\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  triangle:  t2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  blocks-a.txt: 2 2\n  blocks-b.txt: 2 X\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("block 1"), std::string::npos) << out;
    EXPECT_EQ(LastLine(), "3 blocks: 2 equal, 1 different");
    EXPECT_EQ(dir_.Read("differences/2.blocks-a.txt"), B2);
    EXPECT_EQ(dir_.Read("differences/2.blocks-b.txt"), changed);
    // Equal blocks leave no files behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "differences/1.blocks-a.txt"));
}

TEST_F(CompareBlocksCommandTest, ExitCodeZeroOnlyForEqualFiles)
{
    Write("linux.txt", Three);
    Write("windows.txt", WithCrLf(Three));
    EXPECT_EQ(Run({"linux.txt", "linux.txt"}), 0);
    EXPECT_EQ(LastLine(), "3 blocks: 3 equal, 0 different");
    EXPECT_EQ(Run({"--ignore-cr", "linux.txt", "windows.txt"}), 0);
    EXPECT_EQ(LastLine(), "3 blocks: 3 equal, 0 different");

    EXPECT_EQ(Run({"linux.txt", "windows.txt"}), 1);
    // The CR is shown, so that the two lines do not look the same.
    EXPECT_NE(out_.str().find(Header + "\\x0D\n"), std::string::npos) << out_.str();
    // The file equals itself, yet the fourth block is missing on both sides and counts as
    // different, so the exit code is 1.
    EXPECT_EQ(Run({"--blocks", "4", "linux.txt", "linux.txt"}), 1);
    EXPECT_EQ(LastLine(), "4 blocks: 3 equal, 1 different");
}

TEST_F(CompareBlocksCommandTest, ExitCodeTwoForWrongArgumentsOrAnUnreadableFile)
{
    Write("a.txt", Three);
    // The first element names its type because the list's element type cannot be deduced from
    // nested braces alone.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"a.txt"},
                                                      {"a.txt", "a.txt", "a.txt"},
                                                      {"--blocks", "x", "a.txt", "a.txt"},
                                                      {"--unknown", "a.txt", "a.txt"},
                                                      {"a.txt", "missing.txt"},
                                                      {"--triangles", "missing.txt", "a.txt", "a.txt"}}) {
        EXPECT_EQ(Run(arguments), 2) << arguments[0];
        EXPECT_FALSE(err_.str().empty());
    }
}

}  // namespace
