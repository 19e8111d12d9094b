#include "decimal_separator.h"

#include <windows.h>

std::string DecimalSeparator()
{
    // The user's own setting, as Windows keeps it (Wine maps LC_ALL or LANG
    // onto it). Windows allows up to three characters.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1)
        return ".";
    char text[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, text, sizeof text, nullptr, nullptr);
    return bytes > 0 ? std::string(text, static_cast<std::size_t>(bytes)) : ".";
}
