#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Icons linked into the program, found by name, as square pictures of
// several sizes. A program registers them before the application starts.

// One size of an icon: size x size pixels, 32-bit ARGB (0xAARRGGBB), row by row.
struct IconPicture {
    int size;
    const std::uint32_t* pixels;
};
// Adds a size to the icon of that name.
void RegisterIconPicture(const char* name, int size, const std::uint32_t* pixels);
// Its sizes from the smallest up; none for an icon that nothing registered.
std::vector<IconPicture> FindIconPictures(const std::string& name);
