#pragma once

// The program's graphical entry, defined by the program and called by the
// platform's start-up code with the instance, the previous instance, the
// command line and the initial show state. Its result is the exit code.
using HINSTANCE = void*;
using LPSTR = char*;

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showState);
