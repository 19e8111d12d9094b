/*
 * Builds the faults from what the file system offers: each make() puts a directory, a FIFO, a link
 * to a device or a read-only file at result.txt, so it needs a current directory without one.
 * Listing the faults touches nothing; the work waits for make(). GermanSystemMessages and
 * WriteLimit change state of the whole process, which they save first and restore at the end of
 * their scope. RunAtOnce forks its writers and judges them by their exit codes.
 */
#include "result_file_faults.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "c_library_locale.h"
#include "exception/exception.h"

std::vector<OpenOrWriteFault> OpenAndWriteFaults()
{
    std::vector<OpenOrWriteFault> faults = {
        {"a directory",
         [] {
             std::filesystem::create_directory("result.txt");
             // An empty pointer: the directory stays by itself and nothing has to be held or
             // undone.
             return std::shared_ptr<void>();
         },
         "Cannot append to result.txt: Is a directory"},
        // The open returns at once instead of waiting for a reader; should it
        // wait, the alarm ends the test.
        {"a FIFO without reader",
         [] {
             EXPECT_EQ(mkfifo("result.txt", 0600), 0);
             alarm(20);
             return std::shared_ptr<void>(nullptr, [](void*) { alarm(0); });
         },
         "Cannot append to result.txt: No such device or address"},
        AWriteFault(),
    };
    // Root writes to a file whatever its mode says.
    if (::geteuid() != 0)
        faults.push_back({"a read-only file",
                          [] {
                              // The temporary stream closes the file at the end of this statement,
                              // before the write permission goes.
                              std::ofstream("result.txt", std::ios::binary) << "kept as it is\n";
                              std::filesystem::permissions("result.txt", std::filesystem::perms::owner_read |
                                                                             std::filesystem::perms::group_read |
                                                                             std::filesystem::perms::others_read);
                              return std::shared_ptr<void>();
                          },
                          "Cannot append to result.txt: Permission denied"});
    return faults;
}

std::string WriteFaultsUnavailable() { return ""; }

OpenOrWriteFault AWriteFault()
{
    return {"a full device",
            [] {
                // Opening /dev/full succeeds, and each write to it fails with ENOSPC.
                std::filesystem::create_symlink("/dev/full", "result.txt");
                return std::shared_ptr<void>();
            },
            "Cannot write to result.txt: No space left on device"};
}

std::vector<NotARegularFile> FilesThatAreNotRegular()
{
    // A shared_ptr runs its deleter even on a null pointer, so this one owns just the descriptor
    // and closes it with the last copy.
    const auto closing = [](int fd) { return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); }); };
    return {
        {"a device that discards what it gets",
         [] {
             std::filesystem::create_symlink("/dev/null", "result.txt");
             return std::shared_ptr<void>();
         }},
        // The reader keeps the FIFO open, and its pipe takes a block without waiting.
        {"a FIFO with a reader",
         [closing] {
             EXPECT_EQ(::mkfifo("result.txt", 0600), 0);
             // Without O_NONBLOCK this open would wait for a writer, which comes only after make()
             // has returned.
             const int reader = ::open("result.txt", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             EXPECT_GE(reader, 0) << std::strerror(errno);
             return closing(reader);
         }},
        // A pseudo-terminal, whose other end is kept open here.
        {"a terminal",
         [closing] {
             const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
             EXPECT_GE(terminal, 0) << std::strerror(errno);
             EXPECT_EQ(::grantpt(terminal), 0);
             // The other end cannot be opened until it is unlocked, so this comes before the link
             // is used.
             EXPECT_EQ(::unlockpt(terminal), 0);
             const char* name = ::ptsname(terminal);
             EXPECT_NE(name, nullptr);
             if (name)
                 std::filesystem::create_symlink(name, "result.txt");
             return closing(terminal);
         }},
    };
}

// The name is copied into a string because the next setlocale may overwrite the buffer it points
// to.
GermanSystemMessages::GermanSystemMessages() : previous_(std::setlocale(LC_ALL, nullptr))
{
    EXPECT_NE(std::setlocale(LC_ALL, CommaLocaleOfTheCLibrary), nullptr)
        << "the " << CommaLocaleOfTheCLibrary << " locale must be installed";
    EXPECT_STREQ(std::strerror(EISDIR), "Ist ein Verzeichnis") << "glibc's German messages (libc-l10n) are missing";
}

GermanSystemMessages::~GermanSystemMessages() { std::setlocale(LC_ALL, previous_.c_str()); }

// The limit and the handler of SIGXFSZ as they were; ignored, the signal
// no longer ends the process, and the write fails with EFBIG.
struct WriteLimit::State {
    rlimit previous{};
    void (*handler)(int) = SIG_DFL;
};

const char* const WriteLimit::Reason = "File too large";

WriteLimit::WriteLimit(std::uint64_t size) : state_(std::make_unique<State>())
{
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &state_->previous), 0);
    // Ignored before the limit is set, so that no write can meet the limit while the signal still
    // kills.
    state_->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = state_->previous;
    // Only the soft limit changes. The hard one stays, since a process without privileges could
    // not raise it again.
    limit.rlim_cur = size;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

WriteLimit::~WriteLimit()
{
    // The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &state_->previous);
    std::signal(SIGXFSZ, state_->handler);
}

bool RunAtOnce(int writers, const std::function<void(int writer)>& write)
{
    // All start when the pipe closes, so that their appends overlap.
    int start[2];
    if (::pipe(start) != 0)
        return false;
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go;
            // Nothing is ever written to the pipe: read waits until the last write end is closed,
            // then returns 0. A child that kept its own copy of that end would wait forever.
            if (::read(start[0], &go, 1) != 0)
                ::_exit(2);
            try {
                // The child leaves through _exit in each case, so it neither returns into the test
                // run nor runs the parent's exit handlers.
                write(writer);
            } catch (const Exception&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool allEnded = true;
    for (const pid_t child : children) {
        int status = 0;
        // allEnded stands last so that waitpid still runs after a failure: exit codes 0, 1, 0 give
        // true, false, false, and the third child is reaped too. A failed fork (-1) counts as a
        // failure and is not passed to waitpid, where -1 means any child.
        allEnded = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0 && allEnded;
    }
    return allEnded;
}
