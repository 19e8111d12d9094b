#include "result_number.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

constexpr std::size_t FieldWidth = 12;
constexpr int Decimals = 10;
// The longest text: a sign, the 309 digits of the largest double, the point
// and the decimals.
constexpr std::size_t LongestText = 1 + 309 + 1 + Decimals;

}  // namespace

void AppendResultNumber(std::string& line, double value)
{
    char text[LongestText + 1];
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(text, text + LongestText, value, std::chars_format::fixed, Decimals);
    // The buffer holds every double's text, so the conversion cannot fail.
    const std::size_t length = error == std::errc{} ? static_cast<std::size_t>(end - text) : 0;
#else
    // The libc++ of emscripten 3.1.6 converts no floating value. Its C
    // library (musl) prints exactly, and with a point under every locale.
    const int printed = std::snprintf(text, sizeof text, "%.*f", Decimals, value);
    const std::size_t length = printed > 0 ? static_cast<std::size_t>(printed) : 0;
#endif
    if (length < FieldWidth)
        line.append(FieldWidth - length, ' ');
    line.append(text, length);
}
