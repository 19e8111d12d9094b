#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "icon_raster.h"

// Each returns false when the file cannot be written. Paths are the
// system's own (wide on Windows), so that any folder name will do.
bool WritePng(const IconPicture& picture, const std::filesystem::path& path);
// A Windows icon holding every picture as PNG, each at its own size (1 to 256).
bool WriteIco(const std::vector<IconPicture>& pictures, const std::filesystem::path& path);
// The design as a scalable picture, drawn with the given rules in frame units.
bool WriteSvg(const SizeRules& rules, const std::filesystem::path& path);
