#pragma once

#include <cstddef>

// Liberation Sans Narrow (LiberationSansNarrow-Regular.ttf), built into the
// program where the system has no fonts to offer (a browser).
extern const unsigned char ShippedFont[];
extern const std::size_t ShippedFontSize;
