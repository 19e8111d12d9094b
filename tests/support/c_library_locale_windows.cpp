/*
 * Language, country and code page, as Windows's own setlocale takes them.
 */
#include "c_library_locale.h"

const char* const CommaLocaleOfTheCLibrary = "German_Germany.1252";
