#include "c_library_locale.h"

// emscripten's C library (musl) takes any locale name and formats with a
// point under every one.
const char* const CommaLocaleOfTheCLibrary = nullptr;
