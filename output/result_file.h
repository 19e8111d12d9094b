#pragma once

#include <string>
#include <string_view>

// One run's block of the result log: opened for appending, a header, one row
// of five numbers per iteration and a "povorot" line after each rotation.
// Each line is made whole in memory and then handed to the system at once,
// so the rows already written survive whatever ends the run. A line reaches
// the file whole or not at all: after a failed write to a regular file, the
// file is cut back to the length it had before that line. The file is
// closed when the writer goes away.
// A file that cannot be opened or written raises Exception with the
// system's reason, in the language of the program's other texts.
class ResultFile {
public:
    static constexpr const char* DefaultName = "result.txt";

    // Opens the file for appending (created if missing). Never waits: a FIFO
    // that nobody reads fails at once. Once open, writes wait as usual.
    explicit ResultFile(std::string path = DefaultName);
    ~ResultFile();

    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // The header and its empty line. A regular file left without a final
    // newline (by some other writer) gets one first, so the block starts on
    // a line of its own; the bytes already there are kept.
    void WriteHeader();
    void WriteRow(double x, double y, double SqT, double Sq, double error);
    void WriteRotation();

private:
    bool EndsInsideALine() const;
    void WriteLine(std::string_view line);
    // what names the file as %1, in the user's language.
    [[noreturn]] void Fail(const std::string& what, int error) const;

    std::string path_;
    int fd_ = -1;
    bool regular_ = false;
};
