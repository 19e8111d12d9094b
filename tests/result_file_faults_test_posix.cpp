#include <QTest>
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

#include "app/unit1.h"
#include "vcl/application.h"
#include "locale_environment.h"
#include "message_box_watcher.h"
#include "output/write_fault_signals.h"
#include "result_file_format.h"
#include "temporary_directory.h"

// Faults of result.txt that once ended the program, blocked it or tore the
// file, each made for real. A click runs in a child process that sets up its
// signals as the program's start-up does, so that a signal which would kill
// the program kills only the child, and a click that hangs can be ended.

namespace {

using namespace std::chrono_literals;
constexpr auto Patience = 30s;  // for one scenario, sanitizer builds included

// result.txt of the current directory (the child may have moved to another one).
std::string ReadResult()
{
    std::ifstream in("result.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool ResultIsARegularFile()
{
    struct stat status {};
    return ::stat("result.txt", &status) == 0 && S_ISREG(status.st_mode);
}

// Clicks the button as a user would; returns the messages of the boxes, one a line.
std::string Click()
{
    const QStringList messages =
        AnswerMessageBoxes([] { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); });
    return messages.join('\n').toStdString();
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

// What the child saw: each click's messages and result.txt after it.
struct Report {
    std::string refused;  // why the fault could not be made
    std::string faultMessages, keptFile, laterMessages, laterFile;
};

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

    Form1 = new TForm1(Application);
    Form1->Show();
    if (const auto refused = fault.make()) {
        Send(reportFd, *refused);
        ::_exit(0);
    }
    Send(reportFd, "");
    Send(reportFd, Click());
    Send(reportFd, ResultIsARegularFile() ? ReadResult() : "");
    fault.repair();
    Send(reportFd, Click());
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

class ResultFileFaultTest : public ::testing::Test {
protected:
    // Runs one fault's scenario in a child; fails the test when the child
    // dies, hangs or reports less than it should.
    std::optional<Report> Run(const Fault& fault, const std::vector<int>& parentOnly = {})
    {
        int report[2];
        if (::pipe(report) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return std::nullopt;
        }
        const pid_t child = ::fork();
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
            ADD_FAILURE() << "the child was killed by signal " << WTERMSIG(status) << " ("
                          << sigabbrev_np(WTERMSIG(status)) << ")";
            return std::nullopt;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        if (fields->size() == 1 && !fields->front().empty())
            return Report{fields->front(), "", "", "", ""};
        if (fields->size() != 5) {
            ADD_FAILURE() << "the child reported " << fields->size() << " of 5 parts";
            return std::nullopt;
        }
        Report r{(*fields)[0], (*fields)[1], (*fields)[2], (*fields)[3], (*fields)[4]};
        if (fault.read)
            r.keptFile = readerGot;
        return r;
    }

    // One sound click's block, made in the test process.
    static std::string SoundBlock()
    {
        Form1 = new TForm1(Application);
        Form1->Show();
        const std::string messages = Click();
        delete Form1;
        Form1 = nullptr;
        EXPECT_EQ(messages, "");
        std::string block = ReadResult();
        std::filesystem::remove("result.txt");
        return block;
    }

    const LocaleEnvironment german_{"de_DE.UTF-8"};  // for the default texts' decimal comma
    TemporaryWorkingDirectory dir_{"result-file-fault-test"};
};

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

TEST_F(ResultFileFaultTest, EachFaultEndsInItsMessageTheWindowGoesOnAndNoRowIsTorn)
{
    const std::string block = SoundBlock();
    ASSERT_EQ(block.rfind(ResultHeader, 0), 0u);
    const std::size_t headerAndRow = block.find('\n', ResultHeader.size()) + 1;

    // A FIFO whose reader holds a pipe of one page, filled so that only the
    // header and the first row would fit: the block, which a pipe takes in one
    // piece, waits for room, and then the reader goes away.
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::string filler = std::string(page - headerAndRow - 1, '#') + '\n';
    ASSERT_LE(block.size(), static_cast<std::size_t>(PIPE_BUF)) << "a pipe would take the block in pieces";
    int reader = -1;
    const auto openReader = [&] {
        ASSERT_EQ(::mkfifo("result.txt", 0600), 0);
        reader = ::open("result.txt", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_EQ(::fcntl(reader, F_SETPIPE_SZ, static_cast<int>(page)), static_cast<int>(page));
        const int writer = ::open("result.txt", O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(::write(writer, filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));
        ::close(writer);
    };
    const auto readThenGoAway = [&](pid_t child) {
        for (const auto until = std::chrono::steady_clock::now() + Patience;
             std::chrono::steady_clock::now() < until && !WaitsInACallOf(child, block.size());)
            std::this_thread::sleep_for(1ms);
        // Looks at what the pipe holds without taking it out, then leaves.
        std::string got;
        int peek[2];
        if (::pipe(peek) == 0) {
            const ssize_t n = ::tee(reader, peek[1], page, SPLICE_F_NONBLOCK);
            got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            if (!got.empty() && ::read(peek[0], got.data(), got.size()) != n)
                got.clear();
            ::close(peek[0]);
            ::close(peek[1]);
        }
        ::close(reader);
        reader = -1;
        return got;
    };

    // The file-size limit (inside the second row) and a small disk both end
    // the last block part-way: a short write, then the error, and the file is
    // cut back to the blocks before it.
    const std::string twoBlocks = block + block;
    const std::size_t limit = block.size() + headerAndRow + 50;
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    const std::size_t blocksOnTheDisk = page / block.size() + 1;
    std::string blocksThatFit;
    for (std::size_t i = 1; i < blocksOnTheDisk; ++i)
        blocksThatFit += block;
    std::filesystem::create_directory("disk");

    const Fault faults[] = {
        {.name = "a FIFO that nobody reads",
         .prepare = [] { ASSERT_EQ(::mkfifo("result.txt", 0600), 0); },
         .message = "Cannot append to result.txt: No such device or address"},
        {.name = "a FIFO whose reader goes away",
         .prepare = openReader,
         .read = readThenGoAway,
         .message = "Cannot write to result.txt: Broken pipe",
         .kept = filler},
        {.name = "the file-size limit inside a row",
         .make =
             [&]() -> std::optional<std::string> {
                 if (!Click().empty())
                     return "the first click failed";
                 rlimit lower = previousLimit;
                 lower.rlim_cur = limit;
                 if (::setrlimit(RLIMIT_FSIZE, &lower) != 0)
                     return std::string("setrlimit: ") + std::strerror(errno);
                 return std::nullopt;
             },
         .repair = [&] { ::setrlimit(RLIMIT_FSIZE, &previousLimit); },
         .message = "Cannot write to result.txt: File too large",
         .kept = block},
        {.name = "a full device",
         .prepare = [] { std::filesystem::create_symlink("/dev/full", "result.txt"); },
         .message = "Cannot write to result.txt: No space left on device"},
        // A disk of one page in a mount namespace of the child's own, filled
        // by sound clicks until the next one cannot end.
        {.name = "a full disk inside a row",
         .make =
             [&]() -> std::optional<std::string> {
                 if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                     ::mount("tmpfs", "disk", "tmpfs", 0, ("size=" + std::to_string(page)).c_str()) != 0)
                     return std::string("no tmpfs of our own: ") + std::strerror(errno);
                 if (::chdir("disk") != 0)
                     return std::string("chdir: ") + std::strerror(errno);
                 for (std::size_t i = 1; i < blocksOnTheDisk; ++i)
                     if (!Click().empty())
                         return "a click before the disk was full failed";
                 return std::nullopt;
             },
         .repair = [&] { ::mount("tmpfs", ".", "tmpfs", MS_REMOUNT, "size=1m"); },
         .message = "Cannot write to result.txt: No space left on device",
         .kept = blocksThatFit},
    };
    ASSERT_NE(twoBlocks[limit - 1], '\n') << "the limit must end inside a line";

    std::vector<std::string> notMade;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove_all("result.txt");
        fault.prepare();
        const auto report = Run(fault, {reader});
        if (reader >= 0)
            ::close(reader);
        reader = -1;
        if (!report)
            continue;
        if (!report->refused.empty()) {
            notMade.push_back(std::string(fault.name) + ": " + report->refused);
            continue;
        }
        EXPECT_EQ(report->faultMessages, fault.message);
        if (fault.kept) {
            EXPECT_EQ(report->keptFile, *fault.kept);
            EXPECT_TRUE(report->keptFile.ends_with('\n'));
        }
        // The window goes on: the next click appends a whole block on a line of its own.
        EXPECT_EQ(report->laterMessages, "");
        const bool keptInTheFile = fault.kept && !fault.read;
        EXPECT_EQ(report->laterFile, (keptInTheFile ? *fault.kept : "") + block);
    }
    if (!notMade.empty())
        GTEST_SKIP() << "not made here: " << notMade.front();
}

}  // namespace
