/*
 * Makes the store step after each event handler a no-op.
 */
#include "stored_files.h"

// The callback is never called, so even an empty one works.
void StoreWrittenFiles(const std::function<void(const std::string&)>&) {}
