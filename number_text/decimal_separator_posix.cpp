#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

std::string DecimalSeparator()
{
    // "" resolves LC_ALL, LC_NUMERIC and LANG as setlocale would, but into a
    // locale object of our own: the program's locale stays as it is. A name
    // the system does not have gives no locale, and the C locale's point.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return separator.empty() ? "." : separator;
}
