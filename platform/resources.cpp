/*
 * Maps icon names to XPM pointers without copying the image data; registering a name again
 * replaces its pointer.
 */
#include "resources.h"

#include <map>
#include <string>

namespace {

// Created on first use, so static initializers can already register icons.
std::map<std::string, const char* const*>& Icons()
{
    static std::map<std::string, const char* const*> icons;
    return icons;
}

}  // namespace

void RegisterIconResource(const char* name, const char* const* xpm) { Icons()[name] = xpm; }

const char* const* FindIconResource(const char* name)
{
    const auto found = Icons().find(name);
    return found == Icons().end() ? nullptr : found->second;
}
