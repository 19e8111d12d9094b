#pragma once

#include <string>

// The line end of a text file on this system, written out here
// independently of the writer: "\n" on POSIX, "\r\n" on Windows (one file
// per system).
extern const char* const TextFileLineEnd;

// Lines written with "\n", as the result file holds them on this system.
inline std::string InTextFile(const std::string& lines)
{
    std::string text;
    for (const char c : lines) {
        if (c == '\n')
            text += TextFileLineEnd;
        else
            text += c;
    }
    return text;
}

// The fixed text of the result log: the header line with its empty line
// (with "\n", and as the file holds it), and the gap between fields.
inline const std::string ResultHeaderLines =
    "      x                        y                 SquareTriangle               Square             error\n\n";
inline const std::string ResultHeader = InTextFile(ResultHeaderLines);
inline const std::string Gap(13, ' ');
