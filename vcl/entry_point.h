#pragma once

// The program's graphical entry, defined by the program and called by the
// platform's start-up code with the instance, the previous instance, the
// command line and the initial show state. Its result is the exit code.
#ifdef _WIN32
// Declared as <windows.h> declares them, so that a file may include both.
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef char* LPSTR;
extern "C" int __stdcall WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showState);
#else
using HINSTANCE = void*;
using LPSTR = char*;
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showState);
#endif
