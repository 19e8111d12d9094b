/*
 * Carries a starting triangle between the form's six fields and the three texts of a link. Opening
 * splits a part at its one comma, rewrites points to the user's decimal separator and fills the
 * fields only if both numbers convert. The way back converts each field first, so that a bad one
 * raises its error, then trims the text and puts points in. Both directions use the same list of
 * field pairs, in which index 0 is P1.
 */
#include "triangle_link.h"

#include <utility>

#include "app/unit1.h"
#include "number_text/conversion_error.h"
#include "number_text/number_text.h"
#include "vcl/field_number.h"

namespace {

std::array<std::pair<TEdit*, TEdit*>, 3> Vertices(TForm1& form)
{
    return {{{form.Edit1, form.Edit2}, {form.Edit3, form.Edit4}, {form.Edit5, form.Edit6}}};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // An empty text is found at every position, so the loop below would insert without end.
    if (from == to || from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // For " 0,6 " the first and last characters kept are at 1 and 3, so 3 - 1 + 1 = 3 are copied.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number of the link in the user's notation, if it is one: digits with a
// point, never with the user's own separator (a comma parts x from y).
bool InUsersNotation(const std::string& linked, std::string& text)
{
    const std::string separator = DecimalSeparator();
    if (linked.empty() || (separator != "." && linked.find(separator) != std::string::npos))
        return false;
    // The text is written even if the conversion then fails, so a caller may use it only after a
    // true result.
    text = Replaced(linked, ".", separator);
    try {
        StrToFloat(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> OpenTriangleLink(TForm1& form, const TriangleLinkParts& parts)
{
    std::vector<std::string> notRead;
    const auto vertices = Vertices(form);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty())
            continue;
        const std::size_t comma = parts[i].find(',');
        std::string x, y;
        if (comma == std::string::npos || parts[i].find(',', comma + 1) != std::string::npos ||
            !InUsersNotation(parts[i].substr(0, comma), x) || !InUsersNotation(parts[i].substr(comma + 1), y)) {
            notRead.push_back("P" + std::to_string(i + 1));
            continue;
        }
        // Reached only when both numbers were read, so a vertex is never half replaced: "abc,0.3"
        // leaves y alone too.
        vertices[i].first->SetText(x);
        vertices[i].second->SetText(y);
    }
    return notRead;
}

TriangleLinkParts TriangleLinkOf(TForm1& form)
{
    const std::string separator = DecimalSeparator();
    TriangleLinkParts parts;
    const auto vertices = Vertices(form);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // In the order of a click, so that the first text that is no number
        // is the one named.
        StrToFloat(*vertices[i].first);
        StrToFloat(*vertices[i].second);
        parts[i] = Replaced(Trimmed(vertices[i].first->GetText()), separator, ".") + "," +
                   Replaced(Trimmed(vertices[i].second->GetText()), separator, ".");
    }
    return parts;
}
