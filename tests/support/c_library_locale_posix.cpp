/*
 * A name for setlocale, which returns null where it is not installed.
 */
#include "c_library_locale.h"

const char* const CommaLocaleOfTheCLibrary = "de_DE.UTF-8";
