#include "separator_setting.h"

#include "messages/translated_text.h"

std::string WhereTheSeparatorIsChosen()
{
    // The locale's numeric category: LC_ALL, else LC_NUMERIC, else LANG
    // (decimal_separator_posix.cpp).
    return TranslatedText("EConvertError", "the locale (LC_NUMERIC) decides this.");
}
