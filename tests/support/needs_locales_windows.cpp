/*
 * Asks Windows whether it knows each locale, after turning the POSIX name into Windows' form.
 */
#include "support/needs_locales.h"

#include <windows.h>

std::vector<std::string> MissingLocales(const std::vector<std::string>& locales)
{
    std::vector<std::string> missing;
    for (const std::string& name : locales) {
        // "de_DE.UTF-8" is de-DE; the C locale is every system's.
        const std::string language = name.substr(0, name.find_first_of(".@"));
        if (language == "C" || language == "POSIX")
            continue;
        std::wstring windowsName(language.begin(), language.end());
        for (wchar_t& c : windowsName)
            if (c == L'_')
                c = L'-';
        // The encoding and any modifier have no say here: de_DE.UTF-8 and de_DE@euro both ask for
        // de-DE.
        if (!IsValidLocaleName(windowsName.c_str()))
            missing.push_back(name);
    }
    return missing;
}
