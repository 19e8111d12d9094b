/*
 * With only lcAll given, the other two are unset and LC_ALL alone decides.
 */
#include "locale_environment.h"

LocaleEnvironment::LocaleEnvironment(const std::string& lcAll, const std::string& lcNumeric, const std::string& lang)
    : saved_(SetVariables({{"LC_ALL", lcAll}, {"LC_NUMERIC", lcNumeric}, {"LANG", lang}}))
{}

LocaleEnvironment::~LocaleEnvironment() { RestoreVariables(saved_); }
