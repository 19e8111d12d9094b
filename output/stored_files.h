#pragma once

#include <functional>
#include <optional>
#include <string>

// Files written by a click that a browser keeps in memory until they are
// stored in the site's storage. Nothing to do on a desktop, whose writes are
// done once flushed (stored_files_desktop.cpp, stored_files_wasm.cpp).

// In a browser, called as a write of a file is flushed
// (append_file_system_wasm.cpp, stored_files_journal_wasm.cpp): the page
// keeps the bytes appended since in a journal of the site before it returns,
// so that a reload or a closed or crashed tab after the click does not lose
// them. Nothing when they are kept, else why not, in the user's language;
// the caller then takes them out of the file again.
std::optional<std::string> KeepWrittenBytes();

// Stores what the journal holds in the site's storage, and calls failed with
// the message to show when that fails, after the files have been put back as
// they were before the click. The program calls it after every event
// handler (app/main.cpp).
void StoreWrittenFiles(const std::function<void(const std::string& message)>& failed);

// In a browser: why it did not store, in the user's language, from the
// name of the error (a DOMException's, as "QuotaExceededError").
std::string StorageRefusal(const std::string& errorName);
