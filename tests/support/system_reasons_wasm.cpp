#include "system_reasons.h"

// The texts of the C library of emscripten (musl's).
const char* const ReasonForADirectory = "Is a directory";
