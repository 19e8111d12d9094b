#pragma once

#include <string>

#include "support/environment_variables.h"

// A scope under the variables that choose the language of the program's
// texts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; empty means unset), and with
// LC_ALL and LANG the notation of numbers. One file per system: on POSIX the
// variables are set for the scope (LC_NUMERIC unset) and restored afterwards.
// A Windows process keeps the languages it was started with, so there the
// scope only checks that the first of the process's languages is the one
// the variables ask for, and throws if not: CTest starts those tests under
// the language they need (discover_tests_in_locale,
// tests/support/discovery.cmake).
class LanguageEnvironment {
public:
    LanguageEnvironment(const std::string& language, const std::string& lcAll, const std::string& lcMessages,
                        const std::string& lang);
    ~LanguageEnvironment();
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    SavedVariables saved_;  // POSIX: the variables as they were
};
