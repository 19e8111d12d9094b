#pragma once

#include <string>

// The decimal separator of the user's locale, as the system resolves it from
// the environment each time it is asked; "." where the locale is C or POSIX
// or one the system does not have. One source file per system.
std::string DecimalSeparator();
