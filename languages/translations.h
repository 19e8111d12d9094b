#pragma once

#include <string>

// The program's texts in the user's language. The first of the user's
// languages (user_languages.h) that the program has a translation for is
// loaded, with Qt's own translation of its texts (the buttons of a message
// box) where the system has one installed; an English entry, or none that the
// program knows, leaves the texts in English, which they are written in.
// Loads anew, in place of what was loaded before; returns the language's code
// ("de"), or "" for English. Needs the Qt application object.
std::string InstallTranslations();

// Back to the English texts.
void RemoveTranslations();
