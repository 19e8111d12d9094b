#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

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

bool AppendFile::Flush()
{
    reason_.clear();
    // fdatasync, not fsync: the bytes and the size that reaches them, without
    // the file's times, which a block does not need.
    while (::fdatasync(static_cast<int>(handle_)) != 0) {
        if (errno == EINTR)
            continue;
        // The kernel says EINVAL or EROFS for a file that cannot be
        // synchronised at all (a pipe, a FIFO, a socket, a terminal, a device
        // such as /dev/null, or a file system without a sync): the write has
        // gone as far as it can, so there is nothing to flush and nothing to
        // undo. Any other error (EIO, ENOSPC, EDQUOT) means the bytes may not
        // be on the disk: the block failed.
        if (errno == EINVAL || errno == EROFS)
            return true;
        reason_ = EnglishReason(errno);
        return false;
    }
    return true;
}
