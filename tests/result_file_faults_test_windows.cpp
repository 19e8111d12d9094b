#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "vcl/application.h"
#include "locale_environment.h"
#include "message_box_watcher.h"
#include "result_file_faults.h"
#include "result_file_format.h"
#include "temporary_directory.h"
#include "windows_file_faults.h"

// Faults of result.txt as Windows makes them, met by real clicks: another
// program keeps the file open for itself alone, or locks its bytes. (A
// read-only file is no fault under Wine run as root, whose Unix rights it
// becomes.) Each click ends in its message, the window goes on, the
// file keeps its whole blocks, and once the fault is gone the next click
// appends a whole block on a line of its own.

namespace {

std::string ReadResult()
{
    std::ifstream in("result.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Click()
{
    const QStringList messages =
        AnswerMessageBoxes([] { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); });
    return messages.join('\n').toStdString();
}

struct Fault {
    const char* name;
    bool afterASoundClick;  // the file holds a block when the fault comes
    std::function<std::shared_ptr<void>()> make;
    std::string message;
};

class ResultFileFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form1 = new TForm1(Application);
        Form1->Show();
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    const LocaleEnvironment german_{"de_DE.UTF-8"};  // for the default texts' decimal comma
    TemporaryWorkingDirectory dir_{"result-file-fault-test"};
};

TEST_F(ResultFileFaultTest, EachFaultEndsInItsMessageTheWindowGoesOnAndNoBlockIsTorn)
{
    ASSERT_EQ(Click(), "");
    const std::string block = ReadResult();
    ASSERT_EQ(block.rfind(ResultHeader, 0), 0u);

    std::vector<Fault> faults = {
        {"a program holds the file for itself alone", false, HeldWithoutSharing,
         "Cannot append to result.txt: Sharing violation"},
    };
    if (WriteFaultsUnavailable().empty())
        faults.push_back({"a program has locked the bytes after the first block", true,
                          [&block] { return LockedFrom(block.size()); }, "Cannot write to result.txt: Lock violation"});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove("result.txt");
        if (fault.afterASoundClick) {
            ASSERT_EQ(Click(), "");
        }
        const std::string kept = fault.afterASoundClick ? block : "";
        {
            const std::shared_ptr<void> inPlace = fault.make();
            EXPECT_EQ(Click(), fault.message);
            EXPECT_EQ(ReadResult(), kept);
        }
        EXPECT_EQ(Click(), "");
        EXPECT_EQ(ReadResult(), kept + block);
    }
    if (const std::string why = WriteFaultsUnavailable(); !why.empty())
        GTEST_SKIP() << "no fault of a write: " << why;
}

TEST(ResultFileFaults, OfPosixOnly)
{
    GTEST_SKIP() << "Windows has no FIFOs, no SIGPIPE or SIGXFSZ and no file-size limit: a failed write there "
                    "fails and says so, which the faults above show";
}

}  // namespace
