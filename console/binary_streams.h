#pragma once

#include <cstdio>

// Puts a standard stream into binary mode, so that the bytes the program
// writes are the bytes that arrive: its lines already end with the system's
// line end (output/text_line_end.h), and a Windows text-mode stream would
// put a second CR before each LF. Nothing to do on POSIX. One file per system.
void UseBinaryMode(std::FILE* stream);
