#include "result_file.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "exception/exception.h"
#include "messages/translated_text.h"
#include "result_number.h"

namespace {

constexpr std::string_view Header =
    "      x                        y                 SquareTriangle"
    "               Square             error\n\n";
constexpr std::string_view Gap = "             ";

// The system's description of an error in English, whatever the locale's
// language (strerror would follow LC_MESSAGES), and translated with the
// program's other texts for the errors that a file being appended to meets.
std::string Reason(int error)
{
    static const struct {
        int error;
        const char* description;  // as strerrordesc_np gives it
    } known[] = {
        {EACCES, TRANSLATABLE("ResultFile", "Permission denied")},
        {EISDIR, TRANSLATABLE("ResultFile", "Is a directory")},
        {ENOENT, TRANSLATABLE("ResultFile", "No such file or directory")},
        {ENOTDIR, TRANSLATABLE("ResultFile", "Not a directory")},
        {EROFS, TRANSLATABLE("ResultFile", "Read-only file system")},
        {ENOSPC, TRANSLATABLE("ResultFile", "No space left on device")},
        {EDQUOT, TRANSLATABLE("ResultFile", "Disk quota exceeded")},
        {EFBIG, TRANSLATABLE("ResultFile", "File too large")},
        {EIO, TRANSLATABLE("ResultFile", "Input/output error")},
        {ENXIO, TRANSLATABLE("ResultFile", "No such device or address")},
        {EPIPE, TRANSLATABLE("ResultFile", "Broken pipe")},
    };
    for (const auto& entry : known)
        if (entry.error == error)
            return TranslatedText("ResultFile", entry.description);
    if (const char* description = strerrordesc_np(error))
        return description;
    return "Unknown error " + std::to_string(error);
}

}  // namespace

ResultFile::ResultFile(std::string path) : path_(std::move(path))
{
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's reader;
    // the writes afterwards are blocking again, as for any file.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0)
        Fail(TranslatedText("ResultFile", "Cannot append to %1"), errno);
    const int flags = ::fcntl(fd_, F_GETFL);
    struct stat status {};
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0 || ::fstat(fd_, &status) < 0) {
        const int error = errno;
        ::close(fd_);
        Fail(TranslatedText("ResultFile", "Cannot append to %1"), error);
    }
    regular_ = S_ISREG(status.st_mode);
}

ResultFile::~ResultFile()
{
    // Every line was handed to the system already; nothing is left to report.
    if (fd_ >= 0)
        ::close(fd_);
}

void ResultFile::WriteHeader()
{
    if (EndsInsideALine())
        WriteLine(std::string("\n").append(Header));
    else
        WriteLine(Header);
}

void ResultFile::WriteRow(double x, double y, double SqT, double Sq, double error)
{
    std::string line;
    line.reserve(5 * 12 + 4 * Gap.size() + 1);
    for (const double value : {x, y, SqT, Sq}) {
        AppendResultNumber(line, value);
        line.append(Gap);
    }
    AppendResultNumber(line, error);
    line.push_back('\n');
    WriteLine(line);
}

void ResultFile::WriteRotation() { WriteLine("povorot\n"); }

bool ResultFile::EndsInsideALine() const
{
    if (!regular_)
        return false;
    struct stat written {};
    if (::fstat(fd_, &written) < 0 || written.st_size == 0)
        return false;
    // The descriptor only writes: the last byte is read through a second one,
    // if the file may be read and is still the same file.
    const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (reader < 0)
        return false;
    struct stat readable {};
    const bool sameFile = ::fstat(reader, &readable) == 0 && readable.st_dev == written.st_dev &&
                          readable.st_ino == written.st_ino;
    char last = '\n';
    if (sameFile && ::pread(reader, &last, 1, written.st_size - 1) != 1)
        last = '\n';
    ::close(reader);
    return last != '\n';
}

void ResultFile::WriteLine(std::string_view line)
{
    struct stat before {};
    const bool canCutBack = regular_ && ::fstat(fd_, &before) == 0;
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t written = ::write(fd_, line.data() + done, line.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        const int error = written < 0 ? errno : 0;
        // Part of the line is in the file: take it out again, so that the file
        // ends with its last whole line and the next block starts a line.
        // Should that fail too, the write's failure is still the one to report.
        if (done > 0 && canCutBack) {
            [[maybe_unused]] const int cut = ::ftruncate(fd_, before.st_size);
        }
        Fail(TranslatedText("ResultFile", "Cannot write to %1"), error);
    }
}

void ResultFile::Fail(const std::string& what, int error) const
{
    std::string message = FillIn(what, {path_});
    if (error != 0)
        message += ": " + Reason(error);
    throw Exception(message);
}
