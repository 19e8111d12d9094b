#include "flush_calls.h"

// In a browser the result file's flush asks nothing of the system: it hands
// the block to the page's journal (output/stored_files_journal_wasm.cpp),
// and under node there is no page. There is no call to take over, and none
// is counted; the page tests make the journal refuse (tests/web/keep_test.mjs).

const char* const FlushCalls::Reason = "";

std::string FlushCalls::Unavailable()
{
    return "in a browser the file system lies in memory and a flush hands the block to the page's journal, "
           "which the page tests check: it asks nothing of the system";
}
