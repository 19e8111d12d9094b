#pragma once

#include <cstddef>
#include <string>

// Resources linked into the program, found by name: icons as XPM image data,
// and the translations of the program's texts as compiled catalogues (.qm).
// A program registers its resources before the application starts.
void RegisterIconResource(const char* name, const char* const* xpm);
const char* const* FindIconResource(const char* name);

struct TranslationResource {
    const unsigned char* data;
    std::size_t size;
};
// name is the catalogue's, as "trisecant_de".
void RegisterTranslationResource(const char* name, const unsigned char* data, std::size_t size);
const TranslationResource* FindTranslationResource(const std::string& name);
