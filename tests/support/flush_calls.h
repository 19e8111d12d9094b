#pragma once

#include <functional>
#include <string>

// The system's call that puts a file's bytes on the disk (fdatasync on
// POSIX, FlushFileBuffers on Windows), taken over in the test programs that
// link flush_calls_SYSTEM.cpp: the result file calls the system as it always
// does, and at link time that call reaches this program's own definition,
// which counts it and passes it on to the system, fails it, or skips it.
// Outside a FlushCalls scope every call is passed on. One file per system.
class FlushCalls {
public:
    enum class Mode {
        PassOn,  // the system flushes
        Fail,    // fails with Reason, before the system is asked
        Skip,    // succeeds without asking the system (the benchmark's click without a flush)
    };
    // For the scope, each call is counted from 0, `during` runs in it (before
    // the system is asked), and then it goes as `mode` says.
    explicit FlushCalls(Mode mode = Mode::PassOn, std::function<void()> during = {});
    ~FlushCalls();
    FlushCalls(const FlushCalls&) = delete;
    FlushCalls& operator=(const FlushCalls&) = delete;

    // The calls of the system's flush in the scope so far.
    int Count() const;

    // The reason of a failed flush, as the system gives it in English.
    static const char* const Reason;
    // Why this system's calls cannot be taken over (then none is counted);
    // empty when they can.
    static std::string Unavailable();

    // For the system's file: counts a call, runs `during`, and says how the
    // call goes on.
    static Mode Take();
};
