#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/result_file.h"
#include "exception/exception.h"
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

TEST_F(ResultFileTest, FirstRunCreatesTheFileWithHeaderAndEmptyLine)
{
    {
        ResultFile file;
        file.WriteHeader();
    }
    EXPECT_EQ(ResultHeader.size(), 104u);  // 102 characters and two line ends
    EXPECT_EQ(Content(), ResultHeader);
}

TEST_F(ResultFileTest, DefaultTrianglesFirstRowByteForByte)
{
    SolverState s = StartingFromTheDefaults();
    ComputeIterate(s);
    {
        ResultFile file;
        file.WriteRow(s.x, s.y, s.SqT, s.Sq, s.error);
    }
    const std::string row = "0.2877777778" + Gap + "0.2877777778" + Gap + "0.0150000000" + Gap +
                            "0.8900000000" + Gap + "0.4069792363\n";
    EXPECT_EQ(row.size(), 113u);
    EXPECT_EQ(Content(), row);
}

TEST_F(ResultFileTest, FieldsWidenForNegativeAndLargeValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        ResultFile file;
        file.WriteRow(-1e-12, -0.0, 25, 2500, 0);
        file.WriteRow(-inf, inf, nan, 12345678.123456789, -2.5);
    }
    EXPECT_EQ(Content(), "-0.0000000000" + Gap + "-0.0000000000" + Gap + "25.0000000000" + Gap +
                             "2500.0000000000" + Gap + "0.0000000000\n" +
                             "        -inf" + Gap + "         inf" + Gap + "         nan" + Gap +
                             "12345678.1234567892" + Gap + "-2.5000000000\n");
}

TEST_F(ResultFileTest, TwoRunsAppendTwoBlocks)
{
    for (int run = 0; run < 2; ++run) {
        ResultFile file;
        file.WriteHeader();
        file.WriteRow(0.5, 0.25, 1, 2, 3);
        file.WriteRotation();
    }
    const std::string block = ResultHeader + "0.5000000000" + Gap + "0.2500000000" + Gap + "1.0000000000" + Gap +
                              "2.0000000000" + Gap + "3.0000000000\npovorot\n";
    EXPECT_EQ(Content(), block + block);
}

TEST_F(ResultFileTest, UsesADecimalPointUnderACommaLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale must be installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5");  // the process really formats with a comma now
    {
        ResultFile file;
        file.WriteRow(0.5, -0.5, 1.25, 2500, 0.1);
    }
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(Content(), "0.5000000000" + Gap + "-0.5000000000" + Gap + "1.2500000000" + Gap +
                             "2500.0000000000" + Gap + "0.1000000000\n");
}

// Both kinds of failure name the file and give the system's reason in
// English, also when the process's messages are German.
TEST_F(ResultFileTest, FailuresGiveTheReasonInEnglishUnderAGermanLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale must be installed";
    ASSERT_STREQ(std::strerror(EISDIR), "Ist ein Verzeichnis") << "glibc's German messages (libc-l10n) are missing";

    struct Case {
        const char* name;
        std::function<void()> makeFault;
        const char* message;
    } cases[] = {
        {"a directory", [] { std::filesystem::create_directory("result.txt"); },
         "Cannot append to result.txt: Is a directory"},
        // The open returns at once instead of waiting for a reader.
        {"a FIFO without reader", [] { ASSERT_EQ(mkfifo("result.txt", 0600), 0); },
         "Cannot append to result.txt: No such device or address"},
        {"a full device", [] { std::filesystem::create_symlink("/dev/full", "result.txt"); },
         "Cannot write to result.txt: No space left on device"},
    };
    // An open that waits for a FIFO's reader would wait for ever: the alarm
    // ends the test instead.
    alarm(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("result.txt");
        c.makeFault();
        try {
            ResultFile file;
            file.WriteHeader();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    alarm(0);
    std::setlocale(LC_ALL, previous.c_str());
}

// The file-size limit ends a write at a line's end or inside a row (a short
// write, then EFBIG). Either way the file keeps its whole lines only, and
// the next run's block starts on a line of its own.
TEST_F(ResultFileTest, AFailedWriteLeavesTheWholeLinesBeforeIt)
{
    const std::string kept = ResultHeader + "1.0000000000" + Gap + "2.0000000000" + Gap + "3.0000000000" + Gap +
                             "4.0000000000" + Gap + "5.0000000000\n";
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const std::size_t room : {0, 1, 50, 112}) {
        SCOPED_TRACE(room);
        std::filesystem::remove("result.txt");
        ResultFile file;
        file.WriteHeader();
        file.WriteRow(1, 2, 3, 4, 5);

        rlimit limit = previous;
        limit.rlim_cur = kept.size() + room;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        try {
            file.WriteRow(6, 7, 8, 9, 10);
            ADD_FAILURE() << "a write past the file-size limit reported success";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Cannot write to result.txt: File too large");
        }
        setrlimit(RLIMIT_FSIZE, &previous);
        EXPECT_EQ(Content(), kept);

        ResultFile next;
        next.WriteHeader();
        EXPECT_EQ(Content(), kept + ResultHeader);
    }
    std::signal(SIGXFSZ, previousHandler);
}

// A file that some other writer left ending inside a line keeps its bytes;
// the new block begins after a line end of its own.
TEST_F(ResultFileTest, ABlockStartsOnALineOfItsOwn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ResultHeader},
        {"povorot\n", "povorot\n" + ResultHeader},
        {"0.5000000000             0.25", "0.5000000000             0.25\n" + ResultHeader},
        {"\n\n", "\n\n" + ResultHeader},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        std::ofstream(dir_.Path() / "result.txt", std::ios::binary | std::ios::trunc) << before;
        {
            ResultFile file;
            file.WriteHeader();
        }
        EXPECT_EQ(Content(), after);
    }
}

}  // namespace
