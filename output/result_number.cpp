#include "result_number.h"

#include <charconv>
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
    char text[LongestText];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, Decimals);
    // The buffer holds every double's text, so the conversion cannot fail.
    const std::size_t length = error == std::errc{} ? static_cast<std::size_t>(end - text) : 0;
    if (length < FieldWidth)
        line.append(FieldWidth - length, ' ');
    line.append(text, length);
}
