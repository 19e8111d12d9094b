#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

// One line of the console program's input: a starting triangle as six
// numbers P1 x, P1 y, P2 x, P2 y, P3 x, P3 y, separated by blanks, a comma
// or a semicolon (blanks around them allowed); '#' starts a comment that
// runs to the end of the line. A line with nothing but blanks and a comment
// holds no triangle.

// How the numbers are written: with a point, or in the user's locale.
struct NumberNotation {
    std::string separator = ".";  // the decimal separator
    bool fromLocale = false;      // the locale's, as --locale asks

    // With a decimal comma, a comma is part of a number and only blanks and
    // semicolons separate them.
    bool CommaSeparatesNumbers() const { return separator.find(',') == std::string::npos; }
};

using TriangleNumbers = std::array<double, 6>;

// The name of each number, "P1 x" to "P3 y".
extern const std::array<const char*, 6> FieldNames;

// What a line is refused for, in a sentence that names the field and the
// text, as "P2 y: 'abc' is not a number; ...".
struct LineFault {
    std::string message;
};
struct NoTriangle {};

using LineReading = std::variant<NoTriangle, TriangleNumbers, LineFault>;

// The line without its end (a trailing CR is dropped too).
LineReading ReadTriangleLine(std::string_view line, const NumberNotation& notation);

// Six texts, one per number, as on the command line.
LineReading ReadTriangleTexts(const std::array<std::string, 6>& texts, const NumberNotation& notation);
