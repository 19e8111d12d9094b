/*
 * Converts between field texts and long double values using the decimal separator of the
 * environment's locale, which is looked up again for each conversion. Reading first checks the
 * syntax and rewrites the text with a point, then parses that and tests it against the range of a
 * double. Writing rounds to 15 significant digits first and then lays out the digits according to
 * the exponent.
 */
#include "number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <QLocale>
#include <QString>

#include "exception.h"

namespace {

std::string EnvironmentLocaleName()
{
    // The first variable that is set and not empty decides; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void RejectText(const std::string& text)
{
    throw Exception("'" + text + "' is not a valid floating point value");
}

// Checks the locale's syntax and rewrites the number with a decimal point;
// empty when the text is not a number.
std::string ToPointNotation(const std::string& text, const std::string& separator)
{
    size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;

    // With a comma as separator, " -1,5e3 " becomes "-1.5e3".
    std::string number;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    size_t digits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++digits) number += text[i];
    if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
        number += '.';
        for (i += separator.size(); i < end && IsDigit(text[i]); ++i, ++digits) number += text[i];
    }
    // Digits on either side of the separator are enough: ",5" and "5," pass, a lone "," does not.
    if (digits == 0)
        return {};
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += text[i++];
        if (i < end && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        size_t exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) number += text[i];
        // An exponent mark without digits, as in "1e" or "1e+", rejects the whole text.
        if (exponentDigits == 0)
            return {};
    }
    // Anything left over, such as a group separator or a second decimal separator, makes the text
    // invalid.
    return i == end ? number : std::string{};
}

bool HasNonzeroDigit(const std::string& number)
{
    for (char c : number) {
        // Exponent digits do not count: "0e5" is a true zero.
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

std::string DecimalSeparator()
{
    const std::string name = EnvironmentLocaleName();
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
        return ".";
    return QLocale(QString::fromStdString(name)).decimalPoint().toStdString();
}

long double StrToFloat(const std::string& S)
{
    const std::string number = ToPointNotation(S, DecimalSeparator());
    if (number.empty())
        RejectText(S);
    long double value = 0;
    // from_chars takes no '+' sign; it is dropped here, after the syntax check.
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    const char* last = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // A range error is left to the check below, which has its own message.
    if (ptr != last && ec == std::errc{})
        RejectText(S);
    // Out of the range of a double: beyond its largest value, or so small
    // that it would become zero.
    const double stored = static_cast<double>(value);
    // Where long double is wider than double, "1e309" parses but becomes infinite as a double, and
    // "1e-400" becomes zero despite its nonzero digit. "0e5" passes.
    if (ec != std::errc{} || std::isinf(stored) || (stored == 0 && HasNonzeroDigit(number)))
        throw Exception("'" + S + "' is out of the range of a floating point value");
    // The range is that of a double, but the value keeps its long double precision.
    return value;
}

std::string FloatToStr(long double Value)
{
    // NaN and infinity leave here because the code below relies on finding an 'e' in the text.
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";

    // 15 significant digits, "d.dddddddddddddde±x", correctly rounded.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value,
                                      std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const bool negative = text[0] == '-';
    const size_t mantissaStart = negative ? 1 : 0;
    const size_t ePos = text.find('e');
    // Skips the point: "-1.50000000000000e-07" gives the digits "15" once the zeros are stripped,
    // and exponent -7.
    std::string digits = text.substr(mantissaStart, 1) + text.substr(mantissaStart + 2, ePos - mantissaStart - 2);
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const std::string separator = DecimalSeparator();
    std::string out = negative ? "-" : "";
    // Negative zero keeps its sign and gives "-0".
    if (Value == 0) {
        out += "0";
    } else if (exponent >= -5 && exponent < 15) {
        // The exponent is that of the rounded number, so 999999999999999.9 is written as 1E15.
        if (exponent < 0) {
            // Digits "15" with exponent -3 need two zeros after the separator: "0,0015".
            out += "0" + separator + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            // Digits "12" with exponent 3 are padded to "1200"; "12345" with exponent 1 is split
            // into "12,345".
            if (digits.size() <= integerDigits) {
                out += digits + std::string(integerDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += separator + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}
