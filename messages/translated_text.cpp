/*
 * Passes a text to the lookup that has been set, or returns the source text when there is none,
 * and fills arguments into patterns. The lookup is one pointer shared by the whole program.
 */
#include "translated_text.h"

#include <vector>

namespace {

TextLookup lookup = nullptr;

}  // namespace

void SetTextLookup(TextLookup newLookup) { lookup = newLookup; }

std::string TranslatedText(const char* context, const char* source)
{
    return lookup ? lookup(context, source) : std::string(source);
}

std::string FillIn(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A placeholder without an argument stays as written: "%3" with two arguments is copied
        // character by character.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            result += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
