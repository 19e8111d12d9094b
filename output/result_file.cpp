#include "result_file.h"

#include <chrono>
#include <initializer_list>
#include <thread>

#include "exception/exception.h"
#include "messages/translated_text.h"
#include "result_block.h"
#include "text_line_end.h"
#include "write_fault_signals.h"

namespace {

// Room for a usual block (result_block.cpp): the 102-character header, and
// 20 rows of 13-character numbers with 13 blanks between them and a
// "povorot" line after each, every line with a two-byte line end.
constexpr std::size_t UsualBlockSize = 102 + 4 + 20 * (5 * 13 + 4 * 13 + 2 + 9);

// Another window holds the lock for the microseconds of one append; one that
// holds it longer has been stopped in the middle, and is not waited for.
constexpr std::chrono::seconds LockPatience{2};

// The reasons that a file being appended to meets, as the system gives them
// in English (append_file.h), translated with the program's other texts.
constexpr const char* TranslatedReasons[] = {
    TRANSLATABLE("ResultFile", "Permission denied"),
    TRANSLATABLE("ResultFile", "Is a directory"),
    TRANSLATABLE("ResultFile", "No such file or directory"),
    TRANSLATABLE("ResultFile", "Not a directory"),
    TRANSLATABLE("ResultFile", "Read-only file system"),
    TRANSLATABLE("ResultFile", "No space left on device"),
    TRANSLATABLE("ResultFile", "Disk quota exceeded"),
    TRANSLATABLE("ResultFile", "File too large"),
    TRANSLATABLE("ResultFile", "Input/output error"),
    TRANSLATABLE("ResultFile", "No such device or address"),
    TRANSLATABLE("ResultFile", "Broken pipe"),
};

std::string InUsersLanguage(const std::string& reason)
{
    for (const char* known : TranslatedReasons)
        if (reason == known)
            return TranslatedText("ResultFile", known);
    return reason;
}

// what names the file as %1; the reason follows it after a colon.
std::string FileMessage(const std::string& what, const std::string& path, const std::string& reason)
{
    std::string message = FillIn(what, {path});
    if (!reason.empty())
        message += ": " + reason;
    return message;
}

}  // namespace

ResultFile::ResultFile(std::string path) : path_(std::move(path)) { block_.reserve(UsualBlockSize); }

AppendFile& ResultFile::Opened()
{
    if (file_)
        return *file_;
    // Before the first write of the process: a write past the file-size
    // limit or into a pipe without a reader fails and is reported, instead
    // of ending the program.
    [[maybe_unused]] static const bool writeFaultsReported = (IgnoreWriteFaultSignals(), true);
    file_.emplace(path_);
    if (!file_->IsOpen()) {
        const std::string reason = InUsersLanguage(file_->Reason());
        file_.reset();
        block_.clear();
        Fail(TranslatedText("ResultFile", "Cannot append to %1"), reason);
    }
    return *file_;
}

// Every line ends with the platform's line end (result_block.h): the header
// and its empty line, each row, each "povorot".
void ResultFile::WriteHeader() { AppendHeader(block_); }

void ResultFile::WriteRow(double x, double y, double SqT, double Sq, double error)
{
    AppendRow(block_, x, y, SqT, Sq, error);
}

void ResultFile::WriteRotation() { AppendRotation(block_); }

void ResultFile::EndBlock()
{
    if (block_.empty())
        return;
    AppendFile& file = Opened();
    // The writers of this file end their blocks under one lock, so that its
    // end holds still from the look at its last byte to the cut back after a
    // failed write.
    const AppendFile::Lock lock = WaitForTheLock();
    std::optional<std::string> failure;
    if (lock == AppendFile::Lock::Busy)
        failure = FillIn(TranslatedText("ResultFile", "another program has kept it locked for %1 s"),
                         {std::to_string(LockPatience.count())});
    else if ((failure = AppendBlock()))
        failure = InUsersLanguage(*failure);
    if (lock == AppendFile::Lock::Taken)
        file.Unlock();
    block_.clear();
    if (failure)
        throw Exception(CannotWriteTo(path_, *failure));
}

AppendFile::Lock ResultFile::WaitForTheLock()
{
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    for (;;) {
        const AppendFile::Lock lock = file_->TryLock();
        if (lock != AppendFile::Lock::Busy || std::chrono::steady_clock::now() >= deadline)
            return lock;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::optional<std::string> ResultFile::AppendBlock()
{
    // A line ends in '\n' on every system.
    if (file_->LastByte().value_or('\n') != '\n')
        block_.insert(0, TextLineEnd);
    const AppendFile::Appended appended = file_->Append(block_);
    // The click is done once its block is on the disk, not only in the
    // system's cache, where a crash or a power cut would lose it. The flush
    // happens under the lock, before another writer can append after it.
    if (appended.complete && file_->Flush())
        return std::nullopt;
    // Part of the block, or all of it when the flush failed, is in the file:
    // take it out again, so that the file is as it was before and the next
    // block starts on a line of its own. Not once some other program has
    // appended after it, whose bytes would go too. Should the cut fail, the
    // write's or the flush's failure is still the one to report.
    if (appended.bytes > 0 && file_->Size() == appended.end)
        file_->CutBack(appended.end - appended.bytes);
    return file_->Reason();
}

void ResultFile::Fail(const std::string& what, const std::string& reason) const
{
    throw Exception(FileMessage(what, path_, reason));
}

std::string CannotWriteTo(const std::string& path, const std::string& reason)
{
    return FileMessage(TranslatedText("ResultFile", "Cannot write to %1"), path, reason);
}
