#pragma once

#include <functional>

// Runs the program's start-up and message loop. An Exception that escapes is
// shown with its message; anything else is shown as an Exception with an
// empty message. The exit code is 0 on every path.
int GuardedEntry(const std::function<void()>& startAndRun);
