#include <cstring>
#include <map>

#include "append_file.h"
#include "append_file_system.h"
#include "stored_files.h"

// There is one program per page, so the lock is kept among the files that
// this program has open. The file system lies in memory: a flush hands what
// was appended to the page's journal, which keeps it across a reload, and
// the page stores it in the site's storage after the click
// (stored_files.h).

namespace {

// Who holds the lock of each path.
std::map<std::string, const AppendFile*>& LockHolders()
{
    static std::map<std::string, const AppendFile*> holders;
    return holders;
}

}  // namespace

// The C library's description of an error; it has only English ones.
std::string EnglishReason(int error)
{
    if (error == 0)
        return "";
    return std::strerror(error);
}

AppendFile::Lock AppendFile::TryLock()
{
    const auto [holder, inserted] = LockHolders().try_emplace(path_, this);
    return inserted || holder->second == this ? Lock::Taken : Lock::Busy;
}

void AppendFile::Unlock()
{
    const auto holder = LockHolders().find(path_);
    if (holder != LockHolders().end() && holder->second == this)
        LockHolders().erase(holder);
}

bool AppendFile::Flush()
{
    reason_.clear();
    if (const std::optional<std::string> refusal = KeepWrittenBytes()) {
        reason_ = *refusal;
        return false;
    }
    return true;
}
