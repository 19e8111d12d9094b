#include "language_environment.h"

#include <stdexcept>
#include <vector>

#include "languages/user_languages.h"

namespace {

// "de" of "de_DE.UTF-8", "de-DE" or "de"; "" of C and POSIX.
std::string LanguageCode(const std::string& name)
{
    const std::string code = name.substr(0, name.find_first_of("_-.@"));
    return code == "C" || code == "POSIX" ? "" : code;
}

}  // namespace

LanguageEnvironment::LanguageEnvironment(const std::string& language, const std::string& lcAll,
                                         const std::string& lcMessages, const std::string& lang)
{
    // The language the variables ask for, as POSIX reads them: the first of
    // LANGUAGE's list, else of LC_ALL, LC_MESSAGES and LANG.
    std::string wanted = language.substr(0, language.find(':'));
    for (const std::string* name : {&lcAll, &lcMessages, &lang})
        if (wanted.empty())
            wanted = *name;
    const std::vector<std::string> languages = UserLanguages();
    const std::string first = languages.empty() ? "" : languages.front();
    if (LanguageCode(wanted) != LanguageCode(first))
        throw std::runtime_error("this needs the language " + wanted + ", but this process has " + first +
                                 " first: a Windows process keeps the languages it was started with, so start "
                                 "it under that one (CTest does, through TRISECANT_WINE_LANGUAGE)");
}

LanguageEnvironment::~LanguageEnvironment() = default;
