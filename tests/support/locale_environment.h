#pragma once

#include <string>

#include "support/environment_variables.h"

// A scope under the given locale variables (LC_ALL, LC_NUMERIC, LANG; empty
// means unset), for the decimal separator of the window's fields. One file
// per system: on POSIX the variables are set for the scope and restored
// afterwards, and the separator follows at once. A Windows process keeps the
// user locale it was started with (Wine maps it from LC_ALL, else LANG, at
// the start), so there the scope only checks that the process has the
// separator of the locale asked for, and throws if not: CTest starts those
// tests under the locale they need (discover_tests_in_locale,
// tests/support/discovery.cmake).
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::string& lcAll, const std::string& lcNumeric = "",
                               const std::string& lang = "");
    ~LocaleEnvironment();
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    SavedVariables saved_;  // POSIX: the variables as they were
};
