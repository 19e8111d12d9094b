#include "triangle_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

// std::from_chars and std::to_chars never look at the locale, and read and
// write the same texts with every C library, a NaN's sign included. The
// libc++ of emscripten 3.1.6 has neither for floating values: there its C
// library (musl, exact, with a point under every locale) stands in.

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool StartsWithHexPrefix(std::string_view text)
{
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// One number at the start of text: an optional sign, then a decimal or a
// "0x" hexadecimal floating text, inf or nan. Returns the characters read,
// 0 for none.
std::size_t ReadNumber(std::string_view text, double& number)
{
    std::size_t start = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        start = 1;
    std::chars_format format = std::chars_format::general;
    std::size_t digits = start;
    if (StartsWithHexPrefix(text.substr(start))) {
        format = std::chars_format::hex;
        digits += 2;
    }
    // from_chars takes no '+', and a hexadecimal text without its "0x".
    const char* first = text.data() + digits;
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+'))
        return 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number, format);
    // A tiny value that rounds to a subnormal is out of range to from_chars
    // but read correctly; only a text that is no number at all is refused.
    if (end == first || (error != std::errc{} && error != std::errc::result_out_of_range))
        return 0;
#else
    // strtod would skip blanks; it reads a hexadecimal text with its "0x".
    if (first == text.data() + text.size() || IsBlank(*first) || *first == '\n')
        return 0;
    const std::string copy(text.substr(digits - (format == std::chars_format::hex ? 2 : 0)));
    char* stop = nullptr;
    number = std::strtod(copy.c_str(), &stop);
    const std::size_t prefix = format == std::chars_format::hex ? 2 : 0;
    if (static_cast<std::size_t>(stop - copy.c_str()) <= prefix)
        return 0;
    const char* end = text.data() + (digits - prefix) + static_cast<std::size_t>(stop - copy.c_str());
#endif
    if (negative)
        number = -number;
    return static_cast<std::size_t>(end - text.data());
}

}  // namespace

std::optional<TriangleNumbers> ReadTriangle(const std::string& line)
{
    TriangleNumbers numbers{};
    std::string_view rest = line;
    const auto skipBlanks = [&rest] {
        while (!rest.empty() && IsBlank(rest.front()))
            rest.remove_prefix(1);
    };
    for (double& number : numbers) {
        skipBlanks();
        const std::size_t length = ReadNumber(rest, number);
        if (length == 0 || (length < rest.size() && !IsBlank(rest[length])))
            return std::nullopt;
        rest.remove_prefix(length);
    }
    skipBlanks();
    if (!rest.empty())
        return std::nullopt;
    return numbers;
}

std::string TriangleText(const TriangleNumbers& numbers)
{
    std::string text;
    for (double number : numbers) {
        char field[64];
#if defined(__cpp_lib_to_chars)
        const auto [end, error] = std::to_chars(field, field + sizeof field, number, std::chars_format::hex);
        std::string_view written(field, error == std::errc{} ? static_cast<std::size_t>(end - field) : 0);
#else
        int printed = std::snprintf(field, sizeof field, "%a", number);
        // As to_chars writes it: without the "0x".
        if (char* x = std::strstr(field, "0x"); x && printed > 2) {
            std::memmove(x, x + 2, std::strlen(x + 2) + 1);
            printed -= 2;
        }
        std::string_view written(field, printed > 0 ? static_cast<std::size_t>(printed) : 0);
#endif
        if (!text.empty())
            text += ' ';
        // Finite values as "%a" writes them: the sign, then "0x".
        const bool negative = written.starts_with('-');
        if (negative) {
            text += '-';
            written.remove_prefix(1);
        }
        if (!written.starts_with('i') && !written.starts_with('n'))
            text += "0x";
        text += written;
    }
    return text;
}
