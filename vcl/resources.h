#pragma once

#include <cstddef>
#include <string>

// Resources linked into the program, found by name, as their files' bytes:
// icons as PNG pictures, and the translations of the program's texts as
// compiled catalogues (.qm). A program registers its resources before the
// application starts.
struct ResourceBytes {
    const unsigned char* data;
    std::size_t size;
};

void RegisterIconResource(const char* name, const unsigned char* data, std::size_t size);
const ResourceBytes* FindIconResource(const std::string& name);

// name is the catalogue's, as "trisecant_de".
void RegisterTranslationResource(const char* name, const unsigned char* data, std::size_t size);
const ResourceBytes* FindTranslationResource(const std::string& name);
