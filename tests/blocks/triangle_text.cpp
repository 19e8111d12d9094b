#include "triangle_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::optional<TriangleNumbers> ReadTriangle(const std::string& line)
{
    TriangleNumbers numbers{};
    const char* p = line.c_str();
    for (double& number : numbers) {
        while (IsBlank(*p)) ++p;
        char* end = nullptr;
        errno = 0;
        number = strtod_l(p, &end, CLocale());
        // A tiny value that rounds to a subnormal sets ERANGE but is read
        // correctly; only a text that is no number at all is refused.
        if (end == p || (*end != '\0' && !IsBlank(*end)))
            return std::nullopt;
        p = end;
    }
    while (IsBlank(*p)) ++p;
    if (*p != '\0')
        return std::nullopt;
    return numbers;
}

std::string TriangleText(const TriangleNumbers& numbers)
{
    std::string text;
    const locale_t previous = uselocale(CLocale());
    for (double number : numbers) {
        char field[64];
        std::snprintf(field, sizeof field, "%a", number);
        if (!text.empty()) text += ' ';
        text += field;
    }
    uselocale(previous);
    return text;
}
