/*
 * Tries each name on the C library itself: a locale counts as present when newlocale can build all
 * its categories.
 */
#include "support/needs_locales.h"

#include <locale.h>

std::vector<std::string> MissingLocales(const std::vector<std::string>& locales)
{
    std::vector<std::string> missing;
    for (const std::string& name : locales) {
        const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
        if (locale)
            freelocale(locale);
        else
            missing.push_back(name);
    }
    return missing;
}
