#include <emscripten/emscripten.h>

#include "messages/translated_text.h"
#include "stored_files.h"

// The page's journal of what the program appended (web/stored-files.js),
// called from the file's flush. A plain call into the page's script, without
// embind, since every program that appends to a file comes here, the test
// programs under node too.

// Asks the page to keep what was appended; 0 when it did, or when there is
// no page (a test program under node, whose files are on the disk). Else 1,
// with the name of the error in refusal.
// The body is the page's script, not C++, for the formatter too.
// clang-format off
EM_JS(int, AskThePageToKeep, (char* refusal, int size), {
    var journal = Module['trisecantJournalFiles'];
    if (typeof journal !== 'function')
        return 0;
    var name = journal();
    if (!name)
        return 0;
    stringToUTF8(name, refusal, size);
    return 1;
});
// clang-format on

std::string StorageRefusal(const std::string& errorName)
{
    if (errorName == "QuotaExceededError")
        return TranslatedText("StoredFiles", "the browser's storage for this page is full");
    return FillIn(TranslatedText("StoredFiles", "the browser does not let this page store files (%1)"), {errorName});
}

std::optional<std::string> KeepWrittenBytes()
{
    char refusal[128] = {};
    if (AskThePageToKeep(refusal, sizeof refusal) == 0)
        return std::nullopt;
    return StorageRefusal(refusal);
}
