#pragma once

#include <string>
#include <vector>

// The user's languages for the program's texts, most wanted first, as locale
// names ("de_DE.UTF-8", "fr"), read anew at every call.
std::vector<std::string> UserLanguages();
