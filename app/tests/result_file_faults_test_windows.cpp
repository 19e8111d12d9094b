#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "flush_calls.h"
#include "result_file_faults.h"
#include "result_file_format.h"
#include "support/click.h"
#include "support/default_click_block.h"
#include "support/result_file_fault_fixture.h"
#include "support/shown_form.h"

// Faults of result.txt as Windows makes them, met by real clicks: another
// program keeps the file open for itself alone, or locks its bytes, or the
// disk fails to keep a block that was written. (A
// read-only file is no fault under Wine run as root, whose Unix rights it
// becomes.) Each click shows its run and ends in its message, the window
// goes on, the file keeps its whole blocks, and once the fault is gone the
// next click appends a whole block on a line of its own.

namespace {

enum class FaultKind { HeldWithoutSharing, LockedAfterTheFirstBlock, FailedFlush };

struct FaultCase {
    const char* name;
    FaultKind kind;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ResultFileFaultTest : public ResultFileFaultFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The output fields of the window.
    static std::vector<std::string> Outputs()
    {
        return {Form1->Edit7->GetText(), Form1->Edit8->GetText(), Form1->Edit9->GetText(), Form1->Edit10->GetText()};
    }

    const ShownForm form_;
};

TEST_P(ResultFileFaultTest, EndsInItsMessageTheWindowGoesOnAndNoBlockIsTorn)
{
    ASSERT_EQ(ClickButton1Messages(), "");
    const std::vector<std::string> shown = Outputs();
    const std::string block = ReadResult();
    ASSERT_EQ(block.rfind(ResultHeader, 0), 0u);
    EXPECT_EQ(block, DefaultClickBlock());
    std::filesystem::remove("result.txt");

    std::string kept, message;
    std::shared_ptr<void> inPlace;
    if (GetParam().kind == FaultKind::HeldWithoutSharing) {
        for (const OpenOrWriteFault& fault : OpenAndWriteFaults())
            if (fault.name == std::string("a file held without sharing")) {
                inPlace = fault.make();
                message = fault.message;
            }
        ASSERT_TRUE(inPlace) << "no fault of a file held without sharing";
    } else if (GetParam().kind == FaultKind::FailedFlush) {
        ASSERT_EQ(ClickButton1Messages(), "");
        kept = block;
        inPlace = std::make_shared<FlushCalls>(FlushCalls::Mode::Fail);
        message = std::string("Cannot write to result.txt: ") + FlushCalls::Reason;
    } else {
        if (const std::string why = WriteFaultsUnavailable(); !why.empty())
            GTEST_SKIP() << "no fault of a write: " << why;
        // A program has locked the bytes after the first block.
        ASSERT_EQ(ClickButton1Messages(), "");
        kept = block;
        inPlace = std::make_shared<WriteLimit>(block.size());
        message = std::string("Cannot write to result.txt: ") + WriteLimit::Reason;
    }
    for (TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        output->SetText("");
    EXPECT_EQ(ClickButton1Messages(), message);
    EXPECT_EQ(Outputs(), shown);
    EXPECT_EQ(ReadResult(), kept);
    inPlace.reset();
    EXPECT_EQ(ClickButton1Messages(), "");
    EXPECT_EQ(ReadResult(), kept + block);
}

INSTANTIATE_TEST_SUITE_P(EachFault, ResultFileFaultTest,
                         ::testing::Values(FaultCase{"HeldWithoutSharing", FaultKind::HeldWithoutSharing},
                                           FaultCase{"LockedAfterTheFirstBlock", FaultKind::LockedAfterTheFirstBlock},
                                           FaultCase{"AFailedFlush", FaultKind::FailedFlush}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
