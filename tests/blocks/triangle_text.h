#pragma once

#include <array>
#include <optional>
#include <string>

// A starting triangle as a line of text: P1.x P1.y P2.x P2.y P3.x P3.y,
// separated by blanks. Each number is a C number text (decimal or hexadecimal
// floating notation, inf, nan, with an optional sign) read in the "C" locale;
// written as hexadecimal floating notation ("%a"), which keeps every finite
// value and infinity exactly and a NaN's sign.
using TriangleNumbers = std::array<double, 6>;

// Nothing when the line does not hold exactly six such numbers.
std::optional<TriangleNumbers> ReadTriangle(const std::string& line);

std::string TriangleText(const TriangleNumbers& numbers);
