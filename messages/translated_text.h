#pragma once

#include <initializer_list>
#include <string>

// The texts a person reads, in the language of the program's translations.
// Plain C++, so that the number texts and the result file can use it without
// Qt: languages/ puts in the lookup once it has loaded the translations.
// Without a lookup, and for a text that has no translation, the text is the
// English source text itself.

// Marks a text that is stored where it is written and translated where it is
// shown, so that the translation tools find it; it stays the English text.
#define TRANSLATABLE(context, text) text

using TextLookup = std::string (*)(const char* context, const char* source);

// The lookup to use from now on; null goes back to the source texts.
void SetTextLookup(TextLookup lookup);

// The translation of source, a text of the given context.
std::string TranslatedText(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the arguments, in one pass, so that a
// translation can put them in the order its language wants and an argument
// that itself holds "%1" stays as it is.
std::string FillIn(const std::string& pattern, std::initializer_list<std::string> arguments);
