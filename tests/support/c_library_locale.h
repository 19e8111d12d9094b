#pragma once

// The name of a locale of the C library with a decimal comma, for the tests
// that show the C library's own formatting never reaches the program's texts.
// glibc calls it de_DE.UTF-8, the Windows C library German_Germany.1252;
// emscripten's formats with a point under every locale, and has none
// (nullptr). One file per system.
extern const char* const CommaLocaleOfTheCLibrary;
