// Prints the decimal separator of this process's user locale, for the
// Windows rules in decimal_separator_windows.cmake.
#include <cstdio>

#include "number_text/decimal_separator.h"

int main()
{
    std::printf("decimal separator '%s'\n", DecimalSeparator().c_str());
    return 0;
}
