#pragma once

#include <cstdio>
#include <string>

// One run's block of the result log: opened for appending, a header, one row
// of five numbers per iteration and a "povorot" line after each rotation.
// Every line is flushed as it is written, so the rows already written survive
// whatever ends the run; the file is closed when the writer goes away.
// A file that cannot be opened or written raises Exception.
class ResultFile {
public:
    static constexpr const char* DefaultName = "result.txt";

    // Opens the file for appending (created if missing).
    explicit ResultFile(std::string path = DefaultName);
    ~ResultFile();

    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    void WriteHeader();
    void WriteRow(double x, double y, double SqT, double Sq, double error);
    void WriteRotation();

private:
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    [[noreturn]] void Fail(const char* what, int error) const;

    std::string path_;
    std::FILE* stream_ = nullptr;
};
