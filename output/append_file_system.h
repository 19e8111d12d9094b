#pragma once

#include <string>

// What the POSIX file calls of append_file_posix.cpp leave to the system:
// the lock (AppendFile::TryLock and Unlock), the flush (AppendFile::Flush)
// and the words of an error.

// The system's description of an error, in English; empty for 0.
std::string EnglishReason(int error);
