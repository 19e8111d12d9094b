/*
 * Puts LC_ALL, LC_NUMERIC and LANG to chosen values for an object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <string>

// Sets the locale variables of the environment for one scope and restores
// them afterwards. An empty value unsets the variable.
class LocaleEnvironment {
public:
    LocaleEnvironment(const std::string& lcAll, const std::string& lcNumeric = "", const std::string& lang = "")
    {
        Set("LC_ALL", lcAll);
        Set("LC_NUMERIC", lcNumeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment()
    {
        // Saving is off here because the value passed is saved_[i] itself: saving first would
        // overwrite it with the temporary setting.
        for (int i = 0; i < 3; ++i) Set(names_[i], saved_[i], false);
    }
    // A copy's destructor would write the saved values a second time.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    void Set(const char* name, const std::string& value, bool save = true)
    {
        if (save) {
            const int i = name == names_[0] ? 0 : name == names_[1] ? 1 : 2;
            const char* old = std::getenv(name);
            // Copied, since a later setenv may invalidate getenv's pointer.
            saved_[i] = old ? old : "";
        }
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }

    const char* names_[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::string saved_[3];
};
