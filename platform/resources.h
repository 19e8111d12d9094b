#pragma once

// Resources linked into the program, found by name: for now, icons as XPM
// image data. A program registers its resources before the application starts.
void RegisterIconResource(const char* name, const char* const* xpm);
const char* const* FindIconResource(const char* name);
