#include "result_file_faults.h"

#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>

#include "exception/exception.h"

// In a browser the file system lies in memory (the page stores it in the
// site's storage afterwards, which the browser test checks): it has no
// devices, FIFOs, file-size limits or other processes.

std::vector<OpenOrWriteFault> OpenAndWriteFaults()
{
    return {
        {"a directory",
         [] {
             std::filesystem::create_directory("result.txt");
             return std::shared_ptr<void>();
         },
         "Cannot append to result.txt: Is a directory"},
    };
}

OpenOrWriteFault AWriteFault()
{
    return {"none", [] { return std::shared_ptr<void>(); }, ""};
}

std::string WriteFaultsUnavailable()
{
    return "a write to the browser's file system in memory does not fail; a failed store into the site's "
           "storage is the browser test's";
}

std::vector<NotARegularFile> FilesThatAreNotRegular() { return {}; }

// The C library has English messages only, whatever its locale: a German
// name changes nothing there.
GermanSystemMessages::GermanSystemMessages() : previous_(std::setlocale(LC_ALL, nullptr))
{
    EXPECT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
}

GermanSystemMessages::~GermanSystemMessages() { std::setlocale(LC_ALL, previous_.c_str()); }

struct WriteLimit::State {};

const char* const WriteLimit::Reason = "";

WriteLimit::WriteLimit(std::uint64_t) : state_(std::make_unique<State>()) {}

WriteLimit::~WriteLimit() = default;

// One program per page, on one thread: the writers take their turns.
bool RunAtOnce(int writers, const std::function<void(int writer)>& write)
{
    try {
        for (int writer = 0; writer < writers; ++writer)
            write(writer);
    } catch (const Exception&) {
        return false;
    }
    return true;
}
