#pragma once

// The system's reasons for a failed open or write, in English, as the
// result file reports them after "Cannot append to result.txt: ". One file
// per system: glibc's texts, and on Windows FormatMessage's in Wine's
// wording (Windows itself writes "Access is denied." and the like).
extern const char* const ReasonForADirectory;
