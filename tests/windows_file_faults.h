#pragma once

#include <cstdint>
#include <memory>

// What another program can do to result.txt in the current directory on
// Windows, for the Windows tests (result_file_faults_windows.cpp). Each
// fault lasts as long as what it returns.

// Opened for itself alone: nobody else may open the file.
std::shared_ptr<void> HeldWithoutSharing();
// An exclusive lock on the file's bytes from `offset` on (2^62 of them: far
// short of the byte where the writers take their turns).
std::shared_ptr<void> LockedFrom(std::uint64_t offset);

// Whether another handle's lock stops an append here: Windows's byte-range
// locks are mandatory, but Wine 8 enforces none, and then nothing that a
// test can do makes an append to a regular file fail.
bool LocksStopAppends();
