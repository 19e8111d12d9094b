/*
 * Overrides the process's language and locale variables for an object's lifetime: the constructor
 * saves all five, then sets them, and the destructor puts them back by the same index.
 */
#include "language_environment.h"

#include <cstdlib>

namespace {

const std::array<const char*, 5> names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC"};

void Set(const char* name, const std::string& value)
{
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

}  // namespace

LanguageEnvironment::LanguageEnvironment(const std::string& language, const std::string& lcAll,
                                         const std::string& lcMessages, const std::string& lang)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* old = std::getenv(names[i]);
        // Copied, as setenv may invalidate getenv's pointer.
        saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    Set("LANGUAGE", language);
    Set("LC_ALL", lcAll);
    Set("LC_MESSAGES", lcMessages);
    Set("LANG", lang);
    Set("LC_NUMERIC", "");
}

LanguageEnvironment::~LanguageEnvironment()
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Bypasses Set, which would unset a variable that had been set but empty.
        if (saved_[i])
            setenv(names[i], saved_[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
