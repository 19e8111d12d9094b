#pragma once

#include <string>
#include <vector>

#include "icon_raster.h"

// Each returns false when the file cannot be written.
bool WritePng(const IconPicture& picture, const std::string& path);
// The picture as an XPM image whose text is also a C++ array named `name`.
// Every pixel must be a palette colour.
bool WriteXpm(const IconPicture& picture, const std::string& name, const std::string& path);
// A Windows icon holding every picture as PNG, each at its own size (1 to 256).
bool WriteIco(const std::vector<IconPicture>& pictures, const std::string& path);
// The design as a scalable picture, drawn with the given rules in frame units.
bool WriteSvg(const SizeRules& rules, const std::string& path);
