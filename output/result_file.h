#pragma once

#include <optional>
#include <string>

#include "append_file.h"

// The result log, appended to: one block per run, made of a header, one row
// of five numbers per iteration and a "povorot" line after each rotation.
// The lines of a block are collected in memory as the run goes, and
// EndBlock opens the file, hands the whole block to the system in one
// append, so that it lands whole even while another program appends to the
// same file, and waits until it is on the disk. Nothing touches the file
// before that: a run goes on to its end whatever the file is. A block
// reaches the file whole or not at all: after a failed write or flush of a
// regular file, the file is cut back to what it was before the block. The
// writers of the file take turns at their appends under an advisory lock,
// waiting a few seconds at most for a writer that has stopped while it held
// the lock.
// A file that cannot be opened or written makes EndBlock raise Exception
// with the system's reason, in the language of the program's other texts.
class ResultFile {
public:
    static constexpr const char* DefaultName = "result.txt";

    // The log at path; the file is opened by the first EndBlock with lines to write.
    explicit ResultFile(std::string path = DefaultName);

    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // The header and its empty line.
    void WriteHeader();
    void WriteRow(double x, double y, double SqT, double Sq, double error);
    void WriteRotation();

    // Appends the lines written since the last EndBlock as one block, and
    // returns once it is on the disk. The file is opened for appending
    // (created if missing) the first time; an open that fails drops the
    // block, and the next EndBlock tries again. The open never waits: a FIFO
    // that nobody reads fails at once. Once open, writes wait as usual. A
    // regular file left without a final newline (by some other writer) gets
    // one first, so the block starts on a line of its own; the bytes already
    // there are kept. A block that is never ended is never written.
    void EndBlock();

private:
    // The file open for appending, or Exception with why it cannot be.
    AppendFile& Opened();
    AppendFile::Lock WaitForTheLock();
    // The block in one append; nothing when it is all in the file, else why not.
    std::optional<std::string> AppendBlock();
    // what names the file as %1, in the user's language.
    [[noreturn]] void Fail(const std::string& what, const std::string& reason) const;

    std::string path_;
    std::optional<AppendFile> file_;
    std::string block_;
};

// The words of a write to the file at path that failed, in the user's
// language: "Cannot write to result.txt: " and the reason, or the first part
// alone without one. A block the result file could not write says so, and
// so do files a browser could not store (stored_files.h).
std::string CannotWriteTo(const std::string& path, const std::string& reason);
