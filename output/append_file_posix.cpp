#include "append_file.h"

// The POSIX file calls, on Linux and on the browser's file system in memory;
// the lock and the words of an error are the system's own
// (append_file_system_posix.cpp, append_file_system_wasm.cpp).

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "append_file_system.h"

AppendFile::AppendFile(const std::string& path) : path_(path)
{
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's reader;
    // the writes afterwards are blocking again, as for any file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        reason_ = EnglishReason(errno);
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status {};
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 || ::fstat(fd, &status) < 0) {
        reason_ = EnglishReason(errno);
        ::close(fd);
        return;
    }
    handle_ = fd;
    regular_ = S_ISREG(status.st_mode);
}

AppendFile::~AppendFile()
{
    // Every byte was handed to the system already; nothing is left to report.
    if (IsOpen()) {
        Unlock();
        ::close(static_cast<int>(handle_));
    }
}

bool AppendFile::IsOpen() const { return handle_ >= 0; }

bool AppendFile::IsRegular() const { return IsOpen() && regular_; }

std::optional<std::uint64_t> AppendFile::Size() const
{
    struct stat status {};
    if (!IsOpen() || ::fstat(static_cast<int>(handle_), &status) < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<char> AppendFile::LastByte() const
{
    struct stat written {};
    if (!IsRegular() || ::fstat(static_cast<int>(handle_), &written) < 0 || written.st_size == 0)
        return std::nullopt;
    // The descriptor only writes: the byte is read through a second one, if
    // the file may be read and is still the same file.
    const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (reader < 0)
        return std::nullopt;
    struct stat readable {};
    char last = 0;
    const bool read = ::fstat(reader, &readable) == 0 && readable.st_dev == written.st_dev &&
                      readable.st_ino == written.st_ino && ::pread(reader, &last, 1, written.st_size - 1) == 1;
    ::close(reader);
    if (!read)
        return std::nullopt;
    return last;
}

AppendFile::Appended AppendFile::Append(std::string_view bytes)
{
    const int fd = static_cast<int>(handle_);
    Appended appended;
    reason_.clear();
    // O_APPEND puts each write at the end of the file as it is at that moment.
    while (appended.bytes < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + appended.bytes, bytes.size() - appended.bytes);
        if (written > 0) {
            appended.bytes += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        reason_ = EnglishReason(written < 0 ? errno : 0);
        break;
    }
    appended.complete = appended.bytes == bytes.size();
    // Each write leaves the offset just past the bytes it wrote.
    if (regular_ && appended.bytes > 0) {
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        appended.end = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    return appended;
}

bool AppendFile::CutBack(std::uint64_t size)
{
    return IsRegular() && ::ftruncate(static_cast<int>(handle_), static_cast<off_t>(size)) == 0;
}
