#include "separator_setting.h"

#include "messages/translated_text.h"

std::string WhereTheSeparatorIsChosen()
{
    // The browser's first preferred language, which reaches the program as
    // LANG (decimal_separator_wasm.cpp).
    return TranslatedText("EConvertError", "the browser's preferred language decides this.");
}
