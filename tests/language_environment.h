#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

// Sets the variables that choose the language of the program's texts, and
// with LC_ALL and LANG the notation of numbers, for one scope; restores them
// afterwards. An empty value unsets the variable; LC_NUMERIC is unset.
class LanguageEnvironment {
public:
    LanguageEnvironment(const std::string& language, const std::string& lcAll, const std::string& lcMessages,
                        const std::string& lang)
    {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const char* old = std::getenv(names_[i]);
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set("LANGUAGE", language);
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
        Set("LC_NUMERIC", "");
    }
    ~LanguageEnvironment()
    {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i])
                setenv(names_[i], saved_[i]->c_str(), 1);
            else
                unsetenv(names_[i]);
        }
    }
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    static void Set(const char* name, const std::string& value)
    {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }

    const std::array<const char*, 5> names_ = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC"};
    std::array<std::optional<std::string>, 5> saved_;
};
