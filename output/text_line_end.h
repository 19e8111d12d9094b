#pragma once

#include <string_view>

// The platform's text-mode line end, which every line of the result file
// ends with: "\n" on POSIX, "\r\n" on Windows, where the C library's text
// mode would write the same. One file per system.
extern const std::string_view TextLineEnd;
