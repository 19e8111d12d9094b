#include "result_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <locale.h>

#include "platform/exception.h"

namespace {

constexpr const char* Header =
    "      x                        y                 SquareTriangle"
    "               Square             error";

// The file always uses a decimal point, whatever locale the process runs
// under (a GUI toolkit sets the C locale from the environment at start-up).
// The thread switches to the "C" locale for the duration of one write.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

}  // namespace

ResultFile::ResultFile(std::string path) : path_(std::move(path))
{
    stream_ = std::fopen(path_.c_str(), "a");
    if (!stream_)
        Fail("append to", errno);
}

ResultFile::~ResultFile()
{
    // Every line was flushed already; nothing is left to report here.
    if (stream_)
        std::fclose(stream_);
}

void ResultFile::WriteHeader() { Write("%s\n\n", Header); }

void ResultFile::WriteRow(double x, double y, double SqT, double Sq, double error)
{
    Write("%12.10f             %12.10f             %12.10f             %12.10f             %12.10f\n",
          x, y, SqT, Sq, error);
}

void ResultFile::WriteRotation() { Write("povorot\n"); }

void ResultFile::Write(const char* format, ...)
{
    const CLocaleScope numbersWithPoint;
    std::va_list args;
    va_start(args, format);
    errno = 0;
    const int written = std::vfprintf(stream_, format, args);
    va_end(args);
    if (written < 0 || std::fflush(stream_) != 0)
        Fail("write to", errno);
}

void ResultFile::Fail(const char* what, int error) const
{
    std::string message = "Cannot " + std::string(what) + " " + path_;
    if (error != 0)
        message += std::string(": ") + std::strerror(error);
    throw Exception(message);
}
