#pragma once

#include <QString>
#include <string>

// Form descriptions name the classic Windows interface faces ("MS Sans
// Serif"), and their texts must fit their fields, which the face found under
// that name does not promise: on Linux it is not installed at all, and on
// Windows it is a face whose widths cut the longest number. Both systems use
// Liberation Sans Narrow instead, whose widths let a 22-character number fit
// into a 121-pixel field at 11 px. Gives the family to ask Qt for in place
// of a form's face (font_substitutes.cpp).
QString ScreenFace(const std::string& formFace);

// The narrow face that stands in for the interface faces on this system, or
// an empty name where it has none; one file per system.
QString NarrowFace();
