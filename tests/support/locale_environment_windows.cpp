#include "locale_environment.h"

#include <stdexcept>
#include <windows.h>

#include "number_text/decimal_separator.h"

namespace {

// The decimal separator of the Windows locale that a POSIX locale name
// stands for ("de_DE.UTF-8" is de-DE), as Wine maps it; the C locale, and a
// name Windows does not know, have a point.
std::string SeparatorOf(std::string name)
{
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return ".";
    std::wstring windowsName(name.begin(), name.end());
    for (wchar_t& c : windowsName)
        if (c == L'_')
            c = L'-';
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(windowsName.c_str(), LOCALE_SDECIMAL, separator, 8);
    if (length <= 1)
        return ".";
    char text[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, text, sizeof text, nullptr, nullptr);
    return std::string(text, static_cast<std::size_t>(bytes > 0 ? bytes : 0));
}

}  // namespace

LocaleEnvironment::LocaleEnvironment(const std::string& lcAll, const std::string&, const std::string& lang)
{
    // Wine never looks at LC_NUMERIC.
    const std::string name = lcAll.empty() ? lang : lcAll;
    const std::string wanted = SeparatorOf(name);
    const std::string actual = DecimalSeparator();
    if (wanted != actual)
        throw std::runtime_error("this needs the decimal separator '" + wanted + "' of the locale " + name +
                                 ", but this process has '" + actual +
                                 "': a Windows process keeps the user locale it was started with, so start it "
                                 "under LC_ALL=" +
                                 name + " (CTest does)");
}

LocaleEnvironment::~LocaleEnvironment() = default;
