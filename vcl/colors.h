#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR (red in the low byte), or a system colour: the flag
// in the high byte and the index of a palette role in the low byte.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindowText = clSystemColor | 8;
// What a pixel read off the surface reports.
constexpr TColor clNone = 0x1FFFFFFF;
