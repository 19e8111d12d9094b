/*
 * Changes the process's environment for a scope and puts it back, keeping a variable that was
 * unset distinct from one that was empty.
 */
#include "support/environment_variables.h"

#include <cstdlib>

SavedVariables SetVariables(std::initializer_list<std::pair<const char*, std::string>> values)
{
    SavedVariables saved;
    for (const auto& [name, value] : values) {
        const char* old = std::getenv(name);
        // Copies the old value before the change, since setenv or unsetenv may invalidate getenv's
        // pointer.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    return saved;
}

void RestoreVariables(const SavedVariables& saved)
{
    for (const auto& [name, value] : saved) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
}
