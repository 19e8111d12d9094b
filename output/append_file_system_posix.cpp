#include <cerrno>
#include <cstring>
#include <sys/file.h>

#include "append_file.h"
#include "append_file_system.h"

// In English whatever the locale's language: strerror would follow LC_MESSAGES.
std::string EnglishReason(int error)
{
    if (error == 0)
        return "";
    if (const char* description = strerrordesc_np(error))
        return description;
    return "Unknown error " + std::to_string(error);
}

AppendFile::Lock AppendFile::TryLock()
{
    // flock, not fcntl's locks: those belong to the process, so that closing
    // any other descriptor of the file (LastByte's) would let them go.
    if (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    if (errno == EWOULDBLOCK || errno == EINTR)
        return Lock::Busy;
    return Lock::NotSupported;
}

void AppendFile::Unlock() { ::flock(static_cast<int>(handle_), LOCK_UN); }
