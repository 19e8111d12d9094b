/*
 * Keeps icons and translations in two maps by name; looking up an unknown name gives null. The
 * maps hold pointers, not copies, so the registered data must outlive its use.
 */
#include "resources.h"

#include <map>

namespace {

std::map<std::string, const char* const*>& Icons()
{
    // Created on first use, so that registering works even during static initialization.
    static std::map<std::string, const char* const*> icons;
    return icons;
}

std::map<std::string, TranslationResource>& Translations()
{
    static std::map<std::string, TranslationResource> translations;
    return translations;
}

}  // namespace

// Registering a name again replaces its entry.
void RegisterIconResource(const char* name, const char* const* xpm) { Icons()[name] = xpm; }

const char* const* FindIconResource(const char* name)
{
    const auto found = Icons().find(name);
    return found == Icons().end() ? nullptr : found->second;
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
