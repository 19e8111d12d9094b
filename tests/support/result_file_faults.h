#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Faults of result.txt in the current directory as this system makes them,
// for the tests of the result file that are the same on every system. One
// file per system.

// A fault that ends the open or the append of a block, and the message the
// block must end in. make() puts it in place; what it returns keeps it there.
struct OpenOrWriteFault {
    const char* name;
    std::function<std::shared_ptr<void>()> make;
    std::string message;
};
// POSIX: a directory, a FIFO without a reader (the open must not wait), a
// full device, and, for a user other than root, a read-only file. Windows: a directory, a file that another program keeps open
// without sharing it, bytes that another program has locked.
std::vector<OpenOrWriteFault> OpenAndWriteFaults();
// The one of them that lets the open succeed and fails the write.
OpenOrWriteFault AWriteFault();
// Why this system cannot make a write fail here (then OpenAndWriteFaults
// leaves AWriteFault out, and WriteLimit limits nothing); empty when it can.
std::string WriteFaultsUnavailable();

// A file that is not a regular file, in place of result.txt: it takes a
// block whole and has nothing to flush. make() puts it in place; what it
// returns keeps it there. POSIX: a device that discards what it gets, a FIFO
// with a reader, a terminal. Windows: the NUL device. None in a browser.
struct NotARegularFile {
    const char* name;
    std::function<std::shared_ptr<void>()> make;
    const char* path = "result.txt";
};
std::vector<NotARegularFile> FilesThatAreNotRegular();

// For the scope, the C library's locale is German, and on POSIX its
// messages are too (which the test checks), so that English reasons mean
// something. Windows's own messages are in the language of its installation.
class GermanSystemMessages {
public:
    GermanSystemMessages();
    ~GermanSystemMessages();
    GermanSystemMessages(const GermanSystemMessages&) = delete;
    GermanSystemMessages& operator=(const GermanSystemMessages&) = delete;

private:
    std::string previous_;
};

// For the scope, an append that would take result.txt past `size` bytes
// fails: POSIX's file-size limit writes what fits, then fails; on Windows
// another program has locked the bytes from there on, and nothing of the
// append is written.
class WriteLimit {
public:
    explicit WriteLimit(std::uint64_t size);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

    // The reason the append fails with, as the system gives it in English.
    static const char* const Reason;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Runs the writers at the same moment, each with result.txt opened by itself:
// on POSIX each in a process of its own; on Windows, whose file locks and
// appends belong to the handle, each in a thread of its own. Returns whether
// every writer ended without an exception.
bool RunAtOnce(int writers, const std::function<void(int writer)>& write);
