#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The console program trisecant-run: the runs of a click of the window,
// without the window, for one triangle from the command line or one per
// line of a file or of standard input; their blocks appended to result.txt
// (or another file, or standard output), or a CSV summary of each run.

// Its exit codes.
constexpr int ExitDone = 0;
constexpr int ExitFileFault = 1;  // a file could not be read or written
constexpr int ExitBadInput = 2;   // a number or an option was refused

struct ConsoleStreams {
    std::FILE* in;   // standard input, for --input -
    std::FILE* out;  // standard output, for --output - and --summary
    std::FILE* err;  // the one line of each refusal
};

// arguments: the command line without the program's name.
int RunConsole(const std::vector<std::string>& arguments, const ConsoleStreams& streams);

// The program's name in its messages.
extern const char* const ConsoleProgramName;
