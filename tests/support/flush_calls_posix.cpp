#include "flush_calls.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

// The program's own fdatasync: the executable's definition is the one that
// every call in it reaches, before the C library's. The system call itself
// is made directly.
extern "C" int fdatasync(int fd)
{
    switch (FlushCalls::Take()) {
    case FlushCalls::Mode::Fail:
        errno = EIO;
        return -1;
    case FlushCalls::Mode::Skip:
        return 0;
    case FlushCalls::Mode::PassOn:
        break;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

const char* const FlushCalls::Reason = "Input/output error";

std::string FlushCalls::Unavailable() { return ""; }
