#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Environment variables as a scope found them: each name with its value, or
// nothing when it was unset.
using SavedVariables = std::vector<std::pair<std::string, std::optional<std::string>>>;

// POSIX: sets each variable to its value (empty: unset) and returns them as
// they were, for RestoreVariables at the end of the scope.
SavedVariables SetVariables(std::initializer_list<std::pair<const char*, std::string>> values);
void RestoreVariables(const SavedVariables& saved);
