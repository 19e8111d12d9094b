/*
 * Keeps a table from icon name to size to pixels, filled by registration and read by lookup.
 */
#include "resources.h"

#include <map>

namespace {

// Built on first use, so registering during static initialization works in whatever order the
// files start.
std::map<std::string, std::map<int, const std::uint32_t*>>& Icons()
{
    static std::map<std::string, std::map<int, const std::uint32_t*>> icons;
    return icons;
}

}  // namespace

// Stores only the pointer, so the pixels must outlive the table; the same name and size again
// replaces it.
void RegisterIconPicture(const char* name, int size, const std::uint32_t* pixels) { Icons()[name][size] = pixels; }

std::vector<IconPicture> FindIconPictures(const std::string& name)
{
    std::vector<IconPicture> pictures;
    // Unlike [], find adds no entry for an unknown name.
    const auto found = Icons().find(name);
    if (found != Icons().end())
        for (const auto& [size, pixels] : found->second)
            pictures.push_back({size, pixels});
    return pictures;
}
