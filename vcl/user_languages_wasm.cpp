#include "user_languages.h"

#include <cstdlib>

// The browser's first preferred language reaches the program as LANG
// ("de_DE.UTF-8" for de-DE), which the page may override with LANGUAGE as
// on Unix; the other variables are read in the same order as there.
std::vector<std::string> UserLanguages()
{
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::vector<std::string> languages;
        const std::string text = list;
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find(':', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) languages.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        if (!languages.empty()) return languages;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return {value};
    return {};
}
