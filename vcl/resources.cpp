#include "resources.h"

#include <map>

namespace {

using Resources = std::map<std::string, ResourceBytes>;

Resources& Icons()
{
    static Resources icons;
    return icons;
}

Resources& Translations()
{
    static Resources translations;
    return translations;
}

const ResourceBytes* Find(const Resources& resources, const std::string& name)
{
    const auto found = resources.find(name);
    return found == resources.end() ? nullptr : &found->second;
}

}  // namespace

void RegisterIconResource(const char* name, const unsigned char* data, std::size_t size)
{
    Icons()[name] = {data, size};
}

const ResourceBytes* FindIconResource(const std::string& name) { return Find(Icons(), name); }

void RegisterTranslationResource(const char* name, const unsigned char* data, std::size_t size)
{
    Translations()[name] = {data, size};
}

const ResourceBytes* FindTranslationResource(const std::string& name) { return Find(Translations(), name); }
