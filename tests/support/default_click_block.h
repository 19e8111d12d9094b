#pragma once

#include <string>

// The block that a click on the window's default texts appends to
// result.txt, with this system's line ends: the header, its empty line, the
// 20 rows and the rotations between them, byte for byte.
std::string DefaultClickBlock();
