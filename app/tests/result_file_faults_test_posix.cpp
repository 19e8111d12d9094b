#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "flush_calls.h"
#include "output/write_fault_signals.h"
#include "result_file_faults.h"
#include "result_file_format.h"
#include "support/click.h"
#include "support/default_click_block.h"
#include "support/result_file_fault_fixture.h"
#include "support/shown_form.h"

// Faults of result.txt that once ended the program, blocked it, tore the
// file or kept the click from showing its run, each made for real. A click runs in a child process that sets up its
// signals as the program's start-up does, so that a signal which would kill
// the program kills only the child, and a click that hangs can be ended.

namespace {

using namespace std::chrono_literals;
constexpr auto Patience = 30s;  // for one scenario, sanitizer builds included

bool ResultIsARegularFile()
{
    struct stat status {};
    return ::stat("result.txt", &status) == 0 && S_ISREG(status.st_mode);
}

// A fault of result.txt and what the program must make of it.
struct Fault {
    const char* name;
    // In the test process, before the child starts.
    std::function<void()> prepare = [] {};
    // In the child, before the click that meets the fault. Returns why the
    // fault cannot be made here, or nothing when it is in place.
    std::function<std::optional<std::string>()> make = [] { return std::nullopt; };
    // In the test process while the child clicks: plays the FIFO's reader
    // and returns what it got.
    std::function<std::string(pid_t child)> read = nullptr;
    // In the child: the fault goes, so that the next click has a sound file.
    std::function<void()> repair = [] { std::filesystem::remove("result.txt"); };
    std::string message;
    // What result.txt holds after the failing click (for a FIFO: what its
    // reader got); nothing for a device or a FIFO nothing was written to.
    std::optional<std::string> kept = std::nullopt;
};

// What the child saw: each click's messages and result.txt after it, and
// what the window showed after the click that met the fault.
struct Report {
    std::string refused;  // why the fault could not be made
    std::string faultMessages, faultShown, keptFile, laterMessages, laterFile;
};

// The output fields of the window, one a line.
std::string ShownOutputs()
{
    std::string shown;
    for (const TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        shown += output->GetText() + '\n';
    return shown;
}

void Send(int fd, const std::string& text)
{
    const std::uint32_t size = static_cast<std::uint32_t>(text.size());
    std::string packet(reinterpret_cast<const char*>(&size), sizeof size);
    packet += text;
    for (std::size_t done = 0; done < packet.size();) {
        const ssize_t n = ::write(fd, packet.data() + done, packet.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// The child's part: the program's signal set-up, a window, the fault, a
// click that meets it, the repair, and a click on a sound file.
[[noreturn]] void RunInChild(const Fault& fault, int reportFd, const std::vector<int>& parentOnly)
{
    for (const int fd : parentOnly)
        ::close(fd);
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    IgnoreWriteFaultSignals();

    const ShownForm form;  // never freed: the child ends with _exit
    if (const auto refused = fault.make()) {
        Send(reportFd, *refused);
        ::_exit(0);
    }
    Send(reportFd, "");
    for (TEdit* output : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        output->SetText("");
    Send(reportFd, ClickButton1Messages());
    Send(reportFd, ShownOutputs());
    Send(reportFd, ResultIsARegularFile() ? ReadResult() : "");
    fault.repair();
    Send(reportFd, ClickButton1Messages());
    Send(reportFd, ReadResult());
    ::_exit(0);
}

// Reads the child's report until it ends, or until the deadline.
std::optional<std::vector<std::string>> Receive(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string bytes;
    for (;;) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watch{fd, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&watch, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0)
            return std::nullopt;
        if (ready < 0)
            continue;  // interrupted
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<std::string> fields;
    for (std::size_t at = 0; at + sizeof(std::uint32_t) <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, bytes.data() + at, sizeof size);
        at += sizeof size;
        fields.push_back(bytes.substr(at, size));
        at += size;
    }
    return fields;
}

// Runs one fault's scenario in a child; fails the test when the child dies,
// hangs or reports less than it should.
std::optional<Report> RunScenario(const Fault& fault, const std::vector<int>& parentOnly = {})
{
    int report[2];
    if (::pipe(report) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // Never let -1 reach kill() below: that would signal every process of the user.
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(report[0]);
        RunInChild(fault, report[1], parentOnly);
    }
    ::close(report[1]);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    std::string readerGot;
    if (fault.read)
        readerGot = fault.read(child);
    const auto fields = Receive(report[0], deadline);
    ::close(report[0]);
    if (!fields)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    if (!fields) {
        ADD_FAILURE() << "the child hung";
        return std::nullopt;
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child was killed by signal " << WTERMSIG(status) << " (" << sigabbrev_np(WTERMSIG(status))
                      << ")";
        return std::nullopt;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    if (fields->size() == 1 && !fields->front().empty())
        return Report{fields->front(), "", "", "", "", ""};
    if (fields->size() != 6) {
        ADD_FAILURE() << "the child reported " << fields->size() << " of 6 parts";
        return std::nullopt;
    }
    Report r{(*fields)[0], (*fields)[1], (*fields)[2], (*fields)[3], (*fields)[4], (*fields)[5]};
    if (fault.read)
        r.keptFile = readerGot;
    return r;
}

// Whether the process is waiting in a system call whose third argument is
// `count` (write's byte count), as the kernel shows it; true as well when it
// does not show it, so that nobody waits for what cannot be seen.
bool WaitsInACallOf(pid_t process, std::size_t count)
{
    std::ifstream call("/proc/" + std::to_string(process) + "/syscall");
    if (!call)
        return true;
    std::string number, fd, buffer, size;
    call >> number >> fd >> buffer >> size;
    return number != "running" && !size.empty() && std::stoull(size, nullptr, 16) == count;
}

// The faults, each made for real in a test of its own.
enum class FaultKind { UnreadFifo, ReaderGoesAway, FileSizeLimit, FullDevice, FullDisk, FailedFlush };

struct FaultCase {
    const char* name;
    FaultKind kind;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ResultFileFaultTest : public ResultFileFaultFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override
    {
        // One sound click's block, made in the test process.
        {
            const ShownForm form;
            ASSERT_EQ(ClickButton1Messages(), "");
            shown_ = ShownOutputs();
        }
        block_ = ReadResult();
        std::filesystem::remove("result.txt");
        ASSERT_EQ(block_.rfind(ResultHeader, 0), 0u);
        EXPECT_EQ(block_, DefaultClickBlock());
        headerAndRow_ = block_.find('\n', ResultHeader.size()) + 1;
        filler_ = std::string(page_ - headerAndRow_ - 1, '#') + '\n';
        ASSERT_LE(block_.size(), static_cast<std::size_t>(PIPE_BUF)) << "a pipe would take the block in pieces";
        limit_ = block_.size() + headerAndRow_ + 50;
        ASSERT_NE((block_ + block_)[limit_ - 1], '\n') << "the limit must end inside a line";
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit_), 0);
        blocksOnTheDisk_ = page_ / block_.size() + 1;
        for (std::size_t i = 1; i < blocksOnTheDisk_; ++i)
            blocksThatFit_ += block_;
        std::filesystem::create_directory("disk");
    }
    void TearDown() override
    {
        if (reader_ >= 0)
            ::close(reader_);
        // The full disk's tmpfs, where it had to be mounted outside a namespace.
        if (::geteuid() == 0)
            ::umount2("disk", MNT_DETACH);
    }

    Fault Made(FaultKind kind);

    std::string block_;
    std::string shown_;  // the output fields after a sound click
    std::size_t headerAndRow_ = 0;
    const std::size_t page_ = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::string filler_;
    std::size_t limit_ = 0;
    rlimit previousLimit_{};
    std::size_t blocksOnTheDisk_ = 0;
    std::string blocksThatFit_;
    int reader_ = -1;
    std::shared_ptr<FlushCalls> failingFlush_;
};

Fault ResultFileFaultTest::Made(FaultKind kind)
{
    switch (kind) {
    case FaultKind::UnreadFifo:
        return {.name = "a FIFO that nobody reads",
                .prepare = [] { ASSERT_EQ(::mkfifo("result.txt", 0600), 0); },
                .message = "Cannot append to result.txt: No such device or address"};
    case FaultKind::ReaderGoesAway:
        // A FIFO whose reader holds a pipe of one page, filled so that only the
        // header and the first row would fit: the block, which a pipe takes in one
        // piece, waits for room, and then the reader goes away.
        return {.name = "a FIFO whose reader goes away",
                .prepare =
                    [this] {
                        ASSERT_EQ(::mkfifo("result.txt", 0600), 0);
                        reader_ = ::open("result.txt", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                        ASSERT_GE(reader_, 0);
                        ASSERT_EQ(::fcntl(reader_, F_SETPIPE_SZ, static_cast<int>(page_)), static_cast<int>(page_));
                        const int writer = ::open("result.txt", O_WRONLY | O_CLOEXEC);
                        ASSERT_EQ(::write(writer, filler_.data(), filler_.size()),
                                  static_cast<ssize_t>(filler_.size()));
                        ::close(writer);
                    },
                .read =
                    [this](pid_t child) {
                        for (const auto until = std::chrono::steady_clock::now() + Patience;
                             std::chrono::steady_clock::now() < until && !WaitsInACallOf(child, block_.size());)
                            std::this_thread::sleep_for(1ms);
                        // Looks at what the pipe holds without taking it out, then leaves.
                        std::string got;
                        int peek[2];
                        if (::pipe(peek) == 0) {
                            const ssize_t n = ::tee(reader_, peek[1], page_, SPLICE_F_NONBLOCK);
                            got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
                            if (!got.empty() && ::read(peek[0], got.data(), got.size()) != n)
                                got.clear();
                            ::close(peek[0]);
                            ::close(peek[1]);
                        }
                        ::close(reader_);
                        reader_ = -1;
                        return got;
                    },
                .message = "Cannot write to result.txt: Broken pipe",
                .kept = filler_};
    case FaultKind::FileSizeLimit:
        // The file-size limit (inside the second row) and a small disk both end
        // the last block part-way: a short write, then the error, and the file is
        // cut back to the blocks before it.
        return {.name = "the file-size limit inside a row",
                .make = [this]() -> std::optional<std::string> {
                    if (!ClickButton1Messages().empty())
                        return "the first click failed";
                    rlimit lower = previousLimit_;
                    lower.rlim_cur = limit_;
                    if (::setrlimit(RLIMIT_FSIZE, &lower) != 0)
                        return std::string("setrlimit: ") + std::strerror(errno);
                    return std::nullopt;
                },
                .repair = [this] { ::setrlimit(RLIMIT_FSIZE, &previousLimit_); },
                .message = "Cannot write to result.txt: File too large",
                .kept = block_};
    case FaultKind::FullDevice: {
        const OpenOrWriteFault fault = AWriteFault();
        return {.name = fault.name, .prepare = [make = fault.make] { make(); }, .message = fault.message};
    }
    case FaultKind::FullDisk:
        // A disk of one page, filled by sound clicks until the next one cannot
        // end: in a mount namespace of the child's own, or, where it can have
        // none (in a chroot "/" is no mount point), mounted by root where
        // every process sees it, and taken away by TearDown.
        return {.name = "a full disk inside a row",
                .make = [this]() -> std::optional<std::string> {
                    const bool ownNamespace = ::unshare(CLONE_NEWNS) == 0 &&
                                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
                    const int namespaceError = errno;
                    if (!ownNamespace && ::geteuid() != 0)
                        return std::string("no tmpfs of our own: ") + std::strerror(namespaceError);
                    if (::mount("tmpfs", "disk", "tmpfs", 0, ("size=" + std::to_string(page_)).c_str()) != 0)
                        return std::string("no tmpfs of our own: ") + std::strerror(errno);
                    if (::chdir("disk") != 0)
                        return std::string("chdir: ") + std::strerror(errno);
                    for (std::size_t i = 1; i < blocksOnTheDisk_; ++i)
                        if (!ClickButton1Messages().empty())
                            return "a click before the disk was full failed";
                    return std::nullopt;
                },
                .repair = [] { ::mount("tmpfs", ".", "tmpfs", MS_REMOUNT, "size=1m"); },
                .message = "Cannot write to result.txt: No space left on device",
                .kept = blocksThatFit_};
    case FaultKind::FailedFlush:
        // The disk fails to keep the block that the system took whole.
        return {.name = "a failed flush",
                .make = [this]() -> std::optional<std::string> {
                    if (const std::string why = FlushCalls::Unavailable(); !why.empty())
                        return why;
                    if (!ClickButton1Messages().empty())
                        return "the first click failed";
                    failingFlush_ = std::make_shared<FlushCalls>(FlushCalls::Mode::Fail);
                    return std::nullopt;
                },
                .repair = [this] { failingFlush_.reset(); },
                .message = std::string("Cannot write to result.txt: ") + FlushCalls::Reason,
                .kept = block_};
    }
    ADD_FAILURE() << "no such fault";
    return {.name = "none", .message = ""};
}

TEST_P(ResultFileFaultTest, EndsInItsMessageTheWindowGoesOnAndNoRowIsTorn)
{
    const Fault fault = Made(GetParam().kind);
    SCOPED_TRACE(fault.name);
    fault.prepare();
    if (HasFatalFailure())
        return;
    const auto report = RunScenario(fault, {reader_});
    if (!report)
        return;
    if (!report->refused.empty())
        GTEST_SKIP() << "not made here: " << fault.name << ": " << report->refused;
    EXPECT_EQ(report->faultMessages, fault.message);
    // The run is shown whatever the file did with its block.
    EXPECT_EQ(report->faultShown, shown_);
    if (fault.kept) {
        EXPECT_EQ(report->keptFile, *fault.kept);
        EXPECT_TRUE(report->keptFile.ends_with('\n'));
    }
    // The window goes on: the next click appends a whole block on a line of its own.
    EXPECT_EQ(report->laterMessages, "");
    const bool keptInTheFile = fault.kept && !fault.read;
    EXPECT_EQ(report->laterFile, (keptInTheFile ? *fault.kept : "") + block_);
}

INSTANTIATE_TEST_SUITE_P(EachFault, ResultFileFaultTest,
                         ::testing::Values(FaultCase{"AFifoThatNobodyReads", FaultKind::UnreadFifo},
                                           FaultCase{"AFifoWhoseReaderGoesAway", FaultKind::ReaderGoesAway},
                                           FaultCase{"TheFileSizeLimitInsideARow", FaultKind::FileSizeLimit},
                                           FaultCase{"AFullDevice", FaultKind::FullDevice},
                                           FaultCase{"AFullDiskInsideARow", FaultKind::FullDisk},
                                           FaultCase{"AFailedFlush", FaultKind::FailedFlush}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
