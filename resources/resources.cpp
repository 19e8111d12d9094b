#include "resources.h"

#include <map>

namespace {

std::map<std::string, std::map<int, const std::uint32_t*>>& Icons()
{
    static std::map<std::string, std::map<int, const std::uint32_t*>> icons;
    return icons;
}

std::map<std::string, TranslationResource>& Translations()
{
    static std::map<std::string, TranslationResource> translations;
    return translations;
}

}  // namespace

void RegisterIconPicture(const char* name, int size, const std::uint32_t* pixels) { Icons()[name][size] = pixels; }

std::vector<IconPicture> FindIconPictures(const std::string& name)
{
    std::vector<IconPicture> pictures;
    const auto found = Icons().find(name);
    if (found != Icons().end())
        for (const auto& [size, pixels] : found->second)
            pictures.push_back({size, pixels});
    return pictures;
}

void RegisterTranslationResource(const char* name, const unsigned char* data, std::size_t size)
{
    Translations()[name] = {data, size};
}

const TranslationResource* FindTranslationResource(const std::string& name)
{
    const auto found = Translations().find(name);
    return found == Translations().end() ? nullptr : &found->second;
}
