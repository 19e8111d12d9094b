#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "output/append_file.h"
#include "output/result_file.h"
#include "exception/exception.h"
#include "c_library_locale.h"
#include "flush_calls.h"
#include "result_file_faults.h"
#include "result_file_format.h"
#include "solver/iteration_steps.h"
#include "solver_fixtures.h"
#include "temporary_directory.h"

namespace {

// Each test works in a fresh, empty directory of its own.
class ResultFileTest : public ::testing::Test {
protected:
    std::string Content() const { return dir_.Read("result.txt"); }

    TemporaryWorkingDirectory dir_{std::string("result-file-test-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// What a run hands the result file, and the bytes the file must then hold.
struct RowsToBytes {
    const char* name;
    std::function<void(ResultFile&)> write;  // the block is ended after it
    std::string lines;                       // with "\n" line ends, as InTextFile takes them
    std::size_t characters = 0;              // of `lines`, when it is counted: 0 counts nothing
    bool underACommaLocale = false;          // the C library's numbers then have a decimal comma
};

void PrintTo(const RowsToBytes& c, std::ostream* out) { *out << c.name; }

const RowsToBytes RowsToBytesCases[] = {
    {"FirstRunCreatesTheFileWithHeaderAndEmptyLine", [](ResultFile& file) { file.WriteHeader(); }, ResultHeaderLines,
     102 + 2},
    {"DefaultTrianglesFirstRowByteForByte",
     [](ResultFile& file) {
         SolverState s = StartingFromTheDefaults();
         ComputeIterate(s);
         file.WriteRow(s.x, s.y, s.SqT, s.Sq, s.error);
     },
     "0.2877777778" + Gap + "0.2877777778" + Gap + "0.0150000000" + Gap + "0.8900000000" + Gap + "0.4069792363\n", 113},
    {"FieldsWidenForNegativeAndLargeValues",
     [](ResultFile& file) {
         const double inf = std::numeric_limits<double>::infinity();
         const double nan = std::numeric_limits<double>::quiet_NaN();
         file.WriteRow(-1e-12, -0.0, 25, 2500, 0);
         file.WriteRow(-inf, inf, nan, 12345678.123456789, -2.5);
     },
     "-0.0000000000" + Gap + "-0.0000000000" + Gap + "25.0000000000" + Gap + "2500.0000000000" + Gap +
         "0.0000000000\n" + "        -inf" + Gap + "         inf" + Gap + "         nan" + Gap + "12345678.1234567892" +
         Gap + "-2.5000000000\n"},
    {"UsesADecimalPointUnderACommaLocale", [](ResultFile& file) { file.WriteRow(0.5, -0.5, 1.25, 2500, 0.1); },
     "0.5000000000" + Gap + "-0.5000000000" + Gap + "1.2500000000" + Gap + "2500.0000000000" + Gap + "0.1000000000\n",
     0, true},
};

class ResultFileBytesTest : public ResultFileTest, public ::testing::WithParamInterface<RowsToBytes> {};

TEST_P(ResultFileBytesTest, AreTheRowsWritten)
{
    const RowsToBytes& c = GetParam();
    if (c.characters != 0) {
        EXPECT_EQ(c.lines.size(), c.characters);
    }
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (c.underACommaLocale) {
        if (!CommaLocaleOfTheCLibrary)
            GTEST_SKIP() << "this system's C library has no locale with a decimal comma";
        ASSERT_NE(std::setlocale(LC_ALL, CommaLocaleOfTheCLibrary), nullptr)
            << "the " << CommaLocaleOfTheCLibrary << " locale must be installed";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        EXPECT_STREQ(probe, "0,5");  // the process really formats with a comma now
    }
    {
        ResultFile file;
        c.write(file);
        file.EndBlock();
    }
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(Content(), InTextFile(c.lines));
}

INSTANTIATE_TEST_SUITE_P(ResultFileTest, ResultFileBytesTest, ::testing::ValuesIn(RowsToBytesCases),
                         [](const ::testing::TestParamInfo<RowsToBytes>& info) { return info.param.name; });

TEST_F(ResultFileTest, TwoRunsAppendTwoBlocks)
{
    for (int run = 0; run < 2; ++run) {
        ResultFile file;
        file.WriteHeader();
        file.WriteRow(0.5, 0.25, 1, 2, 3);
        file.WriteRotation();
        file.EndBlock();
    }
    const std::string block = ResultHeader + InTextFile("0.5000000000" + Gap + "0.2500000000" + Gap + "1.0000000000" +
                                                        Gap + "2.0000000000" + Gap + "3.0000000000\npovorot\n");
    EXPECT_EQ(Content(), block + block);
}

// Both kinds of failure come only when the block is ended, name the file
// and give the system's reason in English, also when the system's messages
// are German.
TEST_F(ResultFileTest, FailuresGiveTheReasonInEnglishUnderAGermanLocale)
{
    const GermanSystemMessages german;
    for (const OpenOrWriteFault& fault : OpenAndWriteFaults()) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove_all("result.txt");
        const std::shared_ptr<void> inPlace = fault.make();
        ResultFile file;
        file.WriteHeader();
        file.WriteRow(0.5, 0.25, 1, 2, 3);
        try {
            file.EndBlock();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, fault.message);
        }
    }
}

// The file is opened when the block is ended, not before: one that cannot
// be opened fails that block alone, is left as it was, and the next block
// tries the open again.
TEST_F(ResultFileTest, AFileThatCannotBeOpenedDropsOnlyThatBlock)
{
    std::filesystem::create_directory("result.txt");
    ResultFile file;
    file.WriteHeader();
    file.WriteRotation();
    try {
        file.EndBlock();
        ADD_FAILURE() << "a directory took the block";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message.rfind("Cannot append to result.txt: ", 0), 0u) << e.Message;
    }
    EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
    EXPECT_TRUE(std::filesystem::is_empty("result.txt"));

    std::filesystem::remove("result.txt");
    file.WriteHeader();
    file.EndBlock();
    EXPECT_EQ(Content(), ResultHeader);
}

// A write limit ends a block's append before its first byte or inside it
// (result_file_faults.h). Either way nothing of the block stays: the file
// is as it was, also when some other writer had left it ending inside a
// line, and the next block lands whole on a line of its own.
TEST_F(ResultFileTest, AFailedWriteLeavesTheFileAsItWasBeforeTheBlock)
{
    if (const std::string why = WriteFaultsUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    const std::string row = InTextFile("1.0000000000" + Gap + "2.0000000000" + Gap + "3.0000000000" + Gap +
                                       "4.0000000000" + Gap + "5.0000000000\n");
    const std::string block = ResultHeader + row;
    const auto writeBlock = [](ResultFile& file) {
        file.WriteHeader();
        file.WriteRow(1, 2, 3, 4, 5);
        file.EndBlock();
    };
    for (const std::string& before : {block, std::string("0.5000000000             0.25")}) {
        const std::string lineEnd = before.ends_with('\n') ? "" : TextFileLineEnd;
        for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{50}, block.size() - 1}) {
            SCOPED_TRACE(before.substr(0, 12) + ", room " + std::to_string(room));
            std::ofstream(dir_.Path() / "result.txt", std::ios::binary | std::ios::trunc) << before;
            {
                ResultFile file;
                const WriteLimit limit(before.size() + room);
                try {
                    writeBlock(file);
                    ADD_FAILURE() << "a write past the limit reported success";
                } catch (const Exception& e) {
                    EXPECT_EQ(e.Message, std::string("Cannot write to result.txt: ") + WriteLimit::Reason);
                }
            }
            EXPECT_EQ(Content(), before);

            ResultFile next;
            writeBlock(next);
            EXPECT_EQ(Content(), before + lineEnd + block);
        }
    }
}

// Each block is on the disk before EndBlock returns: its one flush comes
// after the whole block is in the file, while the block's lock keeps the
// other writers out.
TEST_F(ResultFileTest, EachBlockIsFlushedUnderItsLockBeforeEndBlockReturns)
{
    if (const std::string why = FlushCalls::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    std::vector<std::string> inTheFile;
    std::vector<AppendFile::Lock> othersLock;
    const FlushCalls flushes(FlushCalls::Mode::PassOn, [&] {
        inTheFile.push_back(Content());
        AppendFile other("result.txt");
        othersLock.push_back(other.TryLock());
    });
    ResultFile file;
    file.WriteHeader();
    file.WriteRotation();
    EXPECT_EQ(flushes.Count(), 0);
    file.EndBlock();
    EXPECT_EQ(flushes.Count(), 1);
    file.WriteHeader();
    file.EndBlock();
    EXPECT_EQ(flushes.Count(), 2);
    file.EndBlock();  // nothing to write, nothing to flush
    EXPECT_EQ(flushes.Count(), 2);

    const std::string first = ResultHeader + InTextFile("povorot\n");
    EXPECT_EQ(inTheFile, (std::vector<std::string>{first, first + ResultHeader}));
    EXPECT_EQ(othersLock, (std::vector<AppendFile::Lock>{AppendFile::Lock::Busy, AppendFile::Lock::Busy}));
}

// A flush that fails after the whole block was written fails the block as a
// failed write does: the message gives the system's reason, the block is
// taken out again, also behind a line that another writer left unended, and
// the next block lands whole on a line of its own.
TEST_F(ResultFileTest, AFailedFlushLeavesTheFileAsItWasBeforeTheBlock)
{
    if (const std::string why = FlushCalls::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const std::string block = ResultHeader + InTextFile("povorot\n");
    const auto writeBlock = [](ResultFile& file) {
        file.WriteHeader();
        file.WriteRotation();
        file.EndBlock();
    };
    for (const std::string& before : {std::string(), block, std::string("0.5000000000             0.25")}) {
        SCOPED_TRACE(before.substr(0, 12));
        const std::string lineEnd = before.empty() || before.ends_with('\n') ? "" : TextFileLineEnd;
        std::ofstream(dir_.Path() / "result.txt", std::ios::binary | std::ios::trunc) << before;
        {
            std::string whenItFailed;
            const FlushCalls failing(FlushCalls::Mode::Fail, [&] { whenItFailed = Content(); });
            ResultFile file;
            try {
                writeBlock(file);
                ADD_FAILURE() << "a failed flush reported success";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message, std::string("Cannot write to result.txt: ") + FlushCalls::Reason);
            }
            EXPECT_EQ(failing.Count(), 1);
            EXPECT_EQ(whenItFailed, before + lineEnd + block);
        }
        EXPECT_EQ(Content(), before);

        const FlushCalls flushes;
        ResultFile next;
        writeBlock(next);
        EXPECT_EQ(Content(), before + lineEnd + block);
        EXPECT_EQ(flushes.Count(), 1);
    }
}

// A pipe, a terminal or a device keeps nothing on a disk to flush: the
// block goes to it as it always has, without an error.
TEST_F(ResultFileTest, AFileThatIsNotRegularTakesTheBlockWithNothingToFlush)
{
    const std::vector<NotARegularFile> files = FilesThatAreNotRegular();
    if (files.empty())
        GTEST_SKIP() << "this system offers no file here that is not a regular one";
    for (const NotARegularFile& special : files) {
        SCOPED_TRACE(special.name);
        std::filesystem::remove_all("result.txt");
        const std::shared_ptr<void> inPlace = special.make();
        try {
            ResultFile file(special.path);
            file.WriteHeader();
            file.EndBlock();
            file.WriteHeader();
            file.EndBlock();
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message;
        }
    }
}

// The lines of a block reach the file only when the block is ended, and only
// once; until then the file is not even made. A block that is never ended
// is never written.
TEST_F(ResultFileTest, OnlyAnEndedBlockIsWrittenAndOnlyOnce)
{
    const std::string block = ResultHeader + InTextFile("0.5000000000" + Gap + "0.2500000000" + Gap + "1.0000000000" +
                                                        Gap + "2.0000000000" + Gap + "3.0000000000\n");
    {
        ResultFile file;
        file.WriteHeader();
        file.WriteRow(0.5, 0.25, 1, 2, 3);
        EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "result.txt"));
        file.EndBlock();
        EXPECT_EQ(Content(), block);
        file.EndBlock();
        EXPECT_EQ(Content(), block);
        file.WriteHeader();
        file.WriteRotation();
    }
    EXPECT_EQ(Content(), block);
}

// Two programs (on Windows two threads with handles of their own:
// result_file_faults.h) append their blocks to one file at the same moment,
// each opening the file anew for every block as a click does. Every block
// must land whole, the blocks of each program in their own order.
TEST_F(ResultFileTest, BlocksOfTwoProgramsAppendingAtOnceLandWhole)
{
    constexpr int Writers = 2, BlocksEach = 500, Rows = 20;
    // The rows say whose block it is and which.
    const auto writeBlock = [](ResultFile& file, int writer, int number) {
        file.WriteHeader();
        for (int row = 0; row < Rows; ++row) {
            file.WriteRow(writer, number, row, 0, 0);
            if (row % 3 == 0)
                file.WriteRotation();
        }
        file.EndBlock();
    };
    std::vector<std::string> blocks[Writers];
    {
        const TemporaryWorkingDirectory alone("result-file-test-alone");
        for (int writer = 0; writer < Writers; ++writer)
            for (int number = 0; number < BlocksEach; ++number) {
                std::filesystem::remove("result.txt");
                ResultFile file;
                writeBlock(file, writer, number);
                blocks[writer].push_back(alone.Read("result.txt"));
            }
    }

    EXPECT_TRUE(RunAtOnce(Writers, [&](int writer) {
        for (int number = 0; number < BlocksEach; ++number) {
            ResultFile file;
            writeBlock(file, writer, number);
        }
    }));

    // The file read as the two programs' blocks, whichever comes next.
    const std::string content = Content();
    std::size_t next[Writers] = {}, at = 0;
    int last = -1, turns = 0;
    while (at < content.size()) {
        int writer = 0;
        while (writer < Writers &&
               !(next[writer] < blocks[writer].size() &&
                 content.compare(at, blocks[writer][next[writer]].size(), blocks[writer][next[writer]]) == 0))
            ++writer;
        if (writer == Writers)
            break;
        at += blocks[writer][next[writer]++].size();
        turns += last >= 0 && writer != last;
        last = writer;
    }
    EXPECT_EQ(at, content.size()) << "no whole block at byte " << at << ":\n" << content.substr(at, 600);
    for (int writer = 0; writer < Writers; ++writer)
        EXPECT_EQ(next[writer], blocks[writer].size()) << "writer " << writer;
    // How much the appends overlapped here; the machine decides, so it is only shown.
    std::printf("[          ] the writer changed %d times from one block to the next\n", turns);
}

// A window stopped while it holds the lock (here a lock that is never let
// go) does not freeze this one: after a bounded wait the block ends in the
// usual error, nothing of it is written, and once the lock is free the next
// block lands.
TEST_F(ResultFileTest, ALockThatIsNeverLetGoEndsTheBlockInAnError)
{
    AppendFile other("result.txt");
    ASSERT_EQ(other.TryLock(), AppendFile::Lock::Taken);
    ResultFile file;
    file.WriteHeader();
    try {
        file.EndBlock();
        ADD_FAILURE() << "the block was written under another's lock";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Cannot write to result.txt: another program has kept it locked for 2 s");
    }
    EXPECT_EQ(Content(), "");

    other.Unlock();
    file.WriteHeader();
    file.EndBlock();
    EXPECT_EQ(Content(), ResultHeader);
}

// A file that some other writer left ending inside a line keeps its bytes;
// the new block begins after a line end of its own.
TEST_F(ResultFileTest, ABlockStartsOnALineOfItsOwn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ResultHeader},
        {"povorot\n", "povorot\n" + ResultHeader},
        {"0.5000000000             0.25",
         "0.5000000000             0.25" + std::string(TextFileLineEnd) + ResultHeader},
        {"\n\n", "\n\n" + ResultHeader},
        {"povorot\r\n", "povorot\r\n" + ResultHeader},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        std::ofstream(dir_.Path() / "result.txt", std::ios::binary | std::ios::trunc) << before;
        {
            ResultFile file;
            file.WriteHeader();
            file.EndBlock();
        }
        EXPECT_EQ(Content(), after);
    }
}

}  // namespace
