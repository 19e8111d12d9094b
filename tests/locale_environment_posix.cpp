/*
 * Saves and replaces three locale variables on construction and puts them back on destruction.
 */
#include "locale_environment.h"

#include <cstdlib>

namespace {

const char* const names[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};

void Set(const char* name, const std::string& value)
{
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

}  // namespace

LocaleEnvironment::LocaleEnvironment(const std::string& lcAll, const std::string& lcNumeric, const std::string& lang)
{
    const std::string* values[3] = {&lcAll, &lcNumeric, &lang};
    for (int i = 0; i < 3; ++i) {
        const char* old = std::getenv(names[i]);
        // getenv returns null for an unset variable but "" for an empty one; the flag lets the
        // destructor tell them apart.
        wasSet_[i] = old != nullptr;
        saved_[i] = old ? old : "";
        Set(names[i], *values[i]);
    }
}

LocaleEnvironment::~LocaleEnvironment()
{
    for (int i = 0; i < 3; ++i) {
        if (wasSet_[i])
            setenv(names[i], saved_[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
