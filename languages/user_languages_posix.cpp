#include "user_languages.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// As Qt's system locale reads them on Unix: the list in LANGUAGE if it has
// one, whatever the locale is, and otherwise the first of LC_ALL,
// LC_MESSAGES and LANG that is set. In a browser the same: its first
// preferred language reaches the program as LANG ("de_DE.UTF-8" for de-DE),
// which the page may override with LANGUAGE.
std::vector<std::string> UserLanguages()
{
    std::vector<std::string> languages;
    const std::string list = Variable("LANGUAGE");
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            languages.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    if (!languages.empty())
        return languages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string value = Variable(name); !value.empty())
            return {value};
    return {};
}
