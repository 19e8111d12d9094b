#pragma once

#include <string>

// The fixed text of the result log, written out here independently of the
// writer: the header line with its empty line, and the gap between fields.
inline const std::string ResultHeader =
    "      x                        y                 SquareTriangle               Square             error\n\n";
inline const std::string Gap(13, ' ');
