#include "append_file.h"

#include <algorithm>
#include <windows.h>

namespace {

// A lock on one byte far past the end of any real file: Windows locks are
// mandatory on their range, and no other program reads or writes there, so
// this one keeps out only the writers that ask for it too.
constexpr std::uint64_t LockOffset = 0x7FFF'FFFF'FFFF'FFFE;

std::wstring Wide(const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(const wchar_t* text, int length)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

// The system's description of an error in English, whatever the user's
// language, else in the system's neutral language; without the line end and
// the full stop, as the POSIX reasons read.
std::string EnglishReason(DWORD error)
{
    if (error == ERROR_SUCCESS)
        return "";
    constexpr DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    std::string reason;
    for (const WORD language :
         {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)}) {
        wchar_t* text = nullptr;
        const DWORD length =
            FormatMessageW(flags, nullptr, error, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length > 0)
            reason = Utf8(text, static_cast<int>(length));
        LocalFree(text);
        if (length > 0)
            break;
    }
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "Unknown error " + std::to_string(error) : reason;
}

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

OVERLAPPED At(std::uint64_t offset)
{
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

bool SameFile(HANDLE a, HANDLE b)
{
    BY_HANDLE_FILE_INFORMATION first = {}, second = {};
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

AppendFile::AppendFile(const std::string& path) : path_(path)
{
    // Append-only access (no FILE_WRITE_DATA) makes every write land at the
    // end of the file as it is at that moment. Reading lets the same handle
    // look at the last byte and take the lock; a file that may be appended to
    // but not read is still opened, without them. Sharing lets other windows
    // open it at the same time. CreateFile never waits for a pipe: a pipe
    // that nobody serves, or whose instances are busy, fails at once.
    const std::wstring name = Wide(path);
    constexpr DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    constexpr DWORD appending = FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    HANDLE file = CreateFileW(name.c_str(), appending | FILE_READ_DATA, share, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        file = CreateFileW(name.c_str(), appending, share, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason_ = EnglishReason(GetLastError());
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    regular_ = GetFileType(file) == FILE_TYPE_DISK;
}

AppendFile::~AppendFile()
{
    // Every byte was handed to the system already; nothing is left to report.
    if (IsOpen())
        CloseHandle(Handle(handle_));
}

bool AppendFile::IsOpen() const { return handle_ != -1; }

bool AppendFile::IsRegular() const { return IsOpen() && regular_; }

std::optional<std::uint64_t> AppendFile::Size() const
{
    LARGE_INTEGER size = {};
    if (!IsOpen() || !GetFileSizeEx(Handle(handle_), &size))
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<char> AppendFile::LastByte() const
{
    const std::optional<std::uint64_t> size = Size();
    if (!IsRegular() || !size || *size == 0)
        return std::nullopt;
    // A read at an offset of its own; the appends do not use the file pointer.
    OVERLAPPED at = At(*size - 1);
    char last = 0;
    DWORD read = 0;
    if (!ReadFile(Handle(handle_), &last, 1, &read, &at) || read != 1)
        return std::nullopt;
    return last;
}

AppendFile::Appended AppendFile::Append(std::string_view bytes)
{
    const HANDLE file = Handle(handle_);
    Appended appended;
    reason_.clear();
    while (appended.bytes < bytes.size()) {
        const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - appended.bytes, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + appended.bytes, size, &written, nullptr)) {
            reason_ = EnglishReason(GetLastError());
            appended.bytes += written;
            break;
        }
        if (written == 0)
            break;
        appended.bytes += written;
    }
    appended.complete = appended.bytes == bytes.size();
    // Each append leaves the file pointer just past the bytes it wrote.
    LARGE_INTEGER end = {};
    if (regular_ && appended.bytes > 0 && SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_CURRENT))
        appended.end = static_cast<std::uint64_t>(end.QuadPart);
    return appended;
}

bool AppendFile::Flush()
{
    reason_.clear();
    // Only a file on a disk: FlushFileBuffers on a pipe waits until its
    // reader has read everything, and a console or NUL keeps nothing to
    // flush. The appending handle may flush: the system refuses only a
    // handle with neither write nor append access.
    if (!regular_ || FlushFileBuffers(Handle(handle_)))
        return true;
    reason_ = EnglishReason(GetLastError());
    return false;
}

bool AppendFile::CutBack(std::uint64_t size)
{
    if (!IsRegular())
        return false;
    // Setting the end needs write access, which the appending handle lacks:
    // a second handle, if the file may be written and is still the same file.
    const HANDLE writer = CreateFileW(Wide(path_).c_str(), FILE_WRITE_DATA | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (writer == INVALID_HANDLE_VALUE)
        return false;
    FILE_END_OF_FILE_INFO end = {};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    const bool cut =
        SameFile(writer, Handle(handle_)) && SetFileInformationByHandle(writer, FileEndOfFileInfo, &end, sizeof end);
    CloseHandle(writer);
    return cut;
}

AppendFile::Lock AppendFile::TryLock()
{
    OVERLAPPED at = At(LockOffset);
    if (LockFileEx(Handle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return Lock::Taken;
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return Lock::Busy;
    return Lock::NotSupported;
}

void AppendFile::Unlock()
{
    OVERLAPPED at = At(LockOffset);
    UnlockFileEx(Handle(handle_), 0, 1, 0, &at);
}
