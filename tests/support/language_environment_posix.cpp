/*
 * Swaps the variables in the constructor and puts them back in the destructor; LC_NUMERIC goes
 * because it would outrank LANG.
 */
#include "language_environment.h"

LanguageEnvironment::LanguageEnvironment(const std::string& language, const std::string& lcAll,
                                         const std::string& lcMessages, const std::string& lang)
    : saved_(SetVariables(
          {{"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LC_NUMERIC", ""}}))
{}

LanguageEnvironment::~LanguageEnvironment() { RestoreVariables(saved_); }
