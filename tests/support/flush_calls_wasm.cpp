#include "flush_calls.h"

// In a browser the result file's flush asks nothing of the system (the page
// stores the file in the site's storage itself): there is no call to take
// over, and none is counted.

const char* const FlushCalls::Reason = "";

std::string FlushCalls::Unavailable()
{
    return "in a browser the file system lies in memory and the page stores the file itself: a flush asks "
           "nothing of the system";
}
