#include <cstring>
#include <map>

#include "append_file.h"
#include "append_file_system.h"

// There is one program per page, so the lock is kept among the files that
// this program has open. The file system lies in memory: the page stores the
// file in the site's storage itself after each click, so a flush here has
// nothing to do.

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
    return true;
}
