#pragma once

#include <string>
#include <vector>

#include "colors.h"

// The declarative description of a form: the window's properties and its
// controls, from which TForm builds the window. Controls are bound to the
// form class's published fields, and events to its published methods, by name.
// Sizes are in pixels at 96 pixels per inch, which Qt scales with the display.

enum class ControlKind { Edit, Button, Image };

constexpr int NoTabStop = -1;

struct ControlDescription {
    std::string Name;
    ControlKind Kind;
    int Left, Top, Width, Height;  // in the form's client area
    int TabOrder;                  // NoTabStop for controls that take no focus
    std::string Text;              // text of an edit, caption of a button
    std::string OnClick;           // published method to call, if any
    std::string AccessibleName;    // what a screen reader calls the control
    std::string Hint;              // its tooltip, and its description for a screen reader
};

struct FontDescription {
    std::string Name;
    int Height;  // negative: character height in pixels
    TColor Color;
    bool Bold, Italic, Underline, StrikeOut;
};

struct FormDescription {
    std::string ClassName;
    std::string Caption;
    int Left, Top;      // screen position of the outer frame
    int Width, Height;  // outer size
    TColor Color;
    FontDescription Font;
    std::vector<ControlDescription> Controls;  // in the order they are created
};
