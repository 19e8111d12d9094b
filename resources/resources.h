#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Resources linked into the program, found by name: icons as square
// pictures of several sizes, and the translations of the program's texts as
// compiled catalogues (.qm). A program registers its resources before the
// application starts.

// One size of an icon: size x size pixels, 32-bit ARGB (0xAARRGGBB), row by row.
struct IconPicture {
    int size;
    const std::uint32_t* pixels;
};
// Adds a size to the icon of that name.
void RegisterIconPicture(const char* name, int size, const std::uint32_t* pixels);
// Its sizes from the smallest up; none for an icon that nothing registered.
std::vector<IconPicture> FindIconPictures(const std::string& name);

struct TranslationResource {
    const unsigned char* data;
    std::size_t size;
};
// name is the catalogue's, as "trisecant_de".
void RegisterTranslationResource(const char* name, const unsigned char* data, std::size_t size);
const TranslationResource* FindTranslationResource(const std::string& name);
