#pragma once

#include <functional>
#include <string>

// Files written by a click that a browser keeps in memory until they are
// stored in the site's storage: stores them, and calls failed with the
// message to show when that fails, after the files have been put back as
// they were before the click. Nothing to do on a desktop, whose writes are
// done (stored_files_desktop.cpp, stored_files_wasm.cpp). The program calls
// it after every event handler (app/main.cpp).
void StoreWrittenFiles(const std::function<void(const std::string& message)>& failed);
