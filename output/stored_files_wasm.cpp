#include "stored_files.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "result_file.h"

// The page keeps the working directory in the browser's storage for its
// folder (web/stored-files.js): read in before the program starts; as a
// write is flushed, the bytes it appended go into a journal that a reload
// does not lose; after the click they are added to the stored files in one
// transaction, which stores all of them or none. When that fails, the page
// has put the files back as they were before the click.

namespace {

std::function<void(const std::string&)> reportFailure;

// Called by the page when a store has ended: with the name of the error (a
// DOMException's, as "QuotaExceededError") and of the first file not stored,
// or two empty names.
void FilesStored(const std::string& errorName, const std::string& fileName)
{
    if (!errorName.empty() && reportFailure)
        reportFailure(CannotWriteTo(fileName, StorageRefusal(errorName)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(stored_files) { emscripten::function("trisecantFilesStored", &FilesStored); }

void StoreWrittenFiles(const std::function<void(const std::string& message)>& failed)
{
    reportFailure = failed;
    emscripten::val::module_property("trisecantStoreFiles")();
}
