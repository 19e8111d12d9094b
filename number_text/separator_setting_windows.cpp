#include "separator_setting.h"

#include "messages/translated_text.h"

std::string WhereTheSeparatorIsChosen()
{
    // The user's format (decimal_separator_windows.cpp), which Windows's
    // Settings show under Region, "Regional format", as the Control Panel's
    // Region does under "Format".
    return TranslatedText("EConvertError", "the Regional format of the Region settings decides this.");
}
