#include "click_announcement.h"

#include "messages/translated_text.h"

std::string ClickAnnouncement(const std::string& x, const std::string& y, const std::string& SqT, const std::string& Sq)
{
    // Semicolons between the numbers: a decimal comma is no separator.
    return FillIn(
        TranslatedText("TForm1", "New point: x = %1; y = %2. Triangle area (SqT): %3. Longest side squared (Sq): %4."),
        {x, y, SqT, Sq});
}
