#include "result_file_faults.h"

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <windows.h>

#include "c_library_locale.h"
#include "exception/exception.h"

// What another program can do to result.txt in the current directory; each
// fault lasts as long as what it returns.
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::shared_ptr<void> Handle(HANDLE file)
{
    return std::shared_ptr<void>(file, [](HANDLE h) {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    });
}

bool LockFrom(HANDLE file, std::uint64_t offset)
{
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 0, 0x40000000, &at);
}

// Opened for itself alone: nobody else may open the file.
std::shared_ptr<void> HeldWithoutSharing()
{
    const HANDLE file =
        CreateFileW(L"result.txt", GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    return Handle(file);
}

// An exclusive lock on the file's bytes from `offset` on (2^62 of them: far
// short of the byte where the writers take their turns).
std::shared_ptr<void> LockedFrom(std::uint64_t offset)
{
    const HANDLE file = CreateFileW(L"result.txt", GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    EXPECT_TRUE(LockFrom(file, offset)) << "error " << GetLastError();
    return Handle(file);
}

// Whether another handle's lock stops an append here: Windows's byte-range
// locks are mandatory, but Wine 8 enforces none, and then nothing that a
// test can do makes an append to a regular file fail.
bool LocksStopAppends()
{
    static const bool stop = [] {
        wchar_t folder[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, folder);
        const std::wstring path =
            std::wstring(folder) + L"trisecant-lock-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
        const std::shared_ptr<void> locker =
            Handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        const std::shared_ptr<void> appender = Handle(CreateFileW(path.c_str(), FILE_APPEND_DATA, ShareAll, nullptr,
                                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        const bool stopped = LockFrom(locker.get(), 0) && !WriteFile(appender.get(), "x", 1, &written, nullptr);
        DeleteFileW(path.c_str());
        return stopped;
    }();
    return stop;
}

}  // namespace

std::vector<OpenOrWriteFault> OpenAndWriteFaults()
{
    // The reasons in Wine's wording of FormatMessage.
    std::vector<OpenOrWriteFault> faults = {
        {"a directory",
         [] {
             std::filesystem::create_directory("result.txt");
             return std::shared_ptr<void>();
         },
         "Cannot append to result.txt: Access denied"},
        {"a file held without sharing", HeldWithoutSharing, "Cannot append to result.txt: Sharing violation"},
    };
    if (WriteFaultsUnavailable().empty())
        faults.push_back(AWriteFault());
    return faults;
}

OpenOrWriteFault AWriteFault()
{
    return {"locked bytes", [] { return LockedFrom(0); }, "Cannot write to result.txt: Lock violation"};
}

std::string WriteFaultsUnavailable()
{
    return LocksStopAppends() ? ""
                              : "another handle's lock does not stop an append here (Wine 8 enforces no "
                                "byte-range locks), and nothing else a test can do makes one fail";
}

std::vector<NotARegularFile> FilesThatAreNotRegular()
{
    return {{"the NUL device", [] { return std::shared_ptr<void>(); }, "NUL"}};
}

GermanSystemMessages::GermanSystemMessages() : previous_(std::setlocale(LC_ALL, nullptr))
{
    EXPECT_NE(std::setlocale(LC_ALL, CommaLocaleOfTheCLibrary), nullptr)
        << "the C library does not know the locale " << CommaLocaleOfTheCLibrary;
}

GermanSystemMessages::~GermanSystemMessages() { std::setlocale(LC_ALL, previous_.c_str()); }

struct WriteLimit::State {
    std::shared_ptr<void> lock;
};

const char* const WriteLimit::Reason = "Lock violation";

WriteLimit::WriteLimit(std::uint64_t size) : state_(std::make_unique<State>(State{LockedFrom(size)})) {}

WriteLimit::~WriteLimit() = default;

bool RunAtOnce(int writers, const std::function<void(int writer)>& write)
{
    // All start when the event is set, so that their appends overlap. Not a
    // std::latch: this libstdc++ waits for one without a futex, and there a
    // wake-up that comes between its look at the count and its wait is lost
    // (on two loaded cores a thread then slept for ever).
    const std::shared_ptr<void> start = Handle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!start)
        return false;
    std::vector<std::thread> threads;
    std::vector<char> ended(static_cast<std::size_t>(writers), 0);
    for (int writer = 0; writer < writers; ++writer)
        threads.emplace_back([&, writer] {
            if (WaitForSingleObject(start.get(), INFINITE) != WAIT_OBJECT_0)
                return;
            try {
                write(writer);
                ended[static_cast<std::size_t>(writer)] = 1;
            } catch (const Exception&) {
            }
        });
    SetEvent(start.get());
    for (std::thread& thread : threads)
        thread.join();
    return std::find(ended.begin(), ended.end(), 0) == ended.end();
}
