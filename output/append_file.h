#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file opened for appending, through the system's own calls: the one place
// where the result file meets the operating system, written once per system
// (append_file_posix.cpp, and a Windows one beside it). Nothing here throws:
// a call that fails keeps the system's reason, in English whatever the
// user's language, for Reason().
class AppendFile {
public:
    // Opens path for appending, creating it if missing. Never waits: a FIFO
    // that nobody reads fails at once. Once open, writes wait as usual.
    explicit AppendFile(const std::string& path);
    ~AppendFile();

    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool IsOpen() const;
    // Only a regular file has a size and a last byte, and can be cut back.
    bool IsRegular() const;
    // The size now; nothing when it cannot be had.
    std::optional<std::uint64_t> Size() const;
    // The last byte of a regular file; nothing when it is empty or cannot be read.
    std::optional<char> LastByte() const;

    struct Appended {
        bool complete = false;  // every byte was written
        std::size_t bytes = 0;  // how many of them reached the file
        std::uint64_t end = 0;  // in a regular file: the offset just past the last of them
    };
    // Writes the bytes at the end of the file in one call of the system,
    // which a regular file on a local disk takes whole: they land after, never
    // among, the bytes that other processes append to the same file at the
    // same time. A short write (a full disk, the file-size limit) is
    // followed by another call for the rest, which then fails with the reason.
    Appended Append(std::string_view bytes);

    // Waits until the bytes appended so far are on the disk, with the size
    // that reaches them. A file that keeps nothing on a disk (a pipe, a
    // terminal, a device) has nothing to flush, and succeeds at once.
    bool Flush();

    // Cuts a regular file back to its first size bytes.
    bool CutBack(std::uint64_t size);

    // An advisory lock on the whole file, held until Unlock or the close.
    // It keeps out only those who ask for it too: the writers of the result
    // file, not any other program. Never waits: Busy while someone else holds it.
    enum class Lock { Taken, Busy, NotSupported };
    Lock TryLock();
    void Unlock();

    // Why the open or the last append or flush failed; empty when the system gave no reason.
    const std::string& Reason() const { return reason_; }

private:
    std::intptr_t handle_ = -1;  // the system's own: a descriptor, or a HANDLE
    bool regular_ = false;
    std::string path_;
    std::string reason_;
};
