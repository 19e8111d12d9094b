/*
 * Turns field texts into extended reals and back. Reading splits a text into sign, digit runs and
 * exponent, converts those parts with DecimalToExtended, then tries the result as a double to
 * decide whether it is in range; a text that fails either check leaves as an EConvertError
 * carrying the text and the separator. Writing takes 15 rounded digits and a decimal exponent and
 * lays them out in fixed or exponent notation.
 */
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion_error.h"
#include "decimal_separator.h"
#include "numeric/decimal_conversion.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankText(std::string_view text)
{
    for (char c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

// Exponents beyond this give the same zero or infinity as the limit itself
// for any text that fits in memory; capping them keeps the sums below exact.
constexpr std::int64_t exponentCap = 100'000'000'000'000'000;

// Checks the locale's syntax; the parts point into the text.
std::optional<DecimalNumber> ParseNumber(std::string_view text, std::string_view separator)
{
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;

    // Moves the shared position i past the digits, so start must be i itself. The run may be
    // empty, as the fraction of "5." is.
    const auto digitsFrom = [&](std::size_t start) {
        while (i < end && IsDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    DecimalNumber number;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    number.integerDigits = digitsFrom(i);
    // The separator has to match as a whole: one byte of a two-byte separator stays unread and
    // fails the end check below.
    if (!separator.empty() && text.substr(i, end - i).starts_with(separator)) {
        i += separator.size();
        number.fractionDigits = digitsFrom(i);
    }
    // One side may be empty, so ".5" and "5." pass, while "." and "e5" stop here.
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return std::nullopt;

    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::string_view digits = digitsFrom(i);
        if (digits.empty())
            return std::nullopt;
        std::int64_t exponent = 0;
        // Capping at every step keeps the next one in range: at most 10^18 + 9, well inside 64
        // bits.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), exponentCap);
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    // Whatever the grammar did not consume is refused here: a second separator, inner blanks as in
    // "1 000", a NUL.
    if (i != end)
        return std::nullopt;
    return number;
}

// Tells a zero that was written, as in "0e999", from a number too small to store, as in "1e-400".
bool HasNonzeroDigit(const DecimalNumber& number)
{
    for (std::string_view digits : {number.integerDigits, number.fractionDigits})
        if (digits.find_first_not_of('0') != std::string_view::npos)
            return true;
    return false;
}

[[noreturn]] void RejectText(const std::string& text, const std::string& separator)
{
    throw EConvertError(IsBlankText(text) ? EConvertError::Fault::Empty : EConvertError::Fault::NotANumber, text,
                        separator);
}

[[noreturn]] void RejectRange(const std::string& text, const std::string& separator)
{
    throw EConvertError(EConvertError::Fault::OutOfRange, text, separator);
}

}  // namespace

ExtendedReal StrToFloat(const std::string& S) { return StrToFloatWith(S, DecimalSeparator()); }

ExtendedReal StrToFloatWith(const std::string& S, const std::string& separator)
{
    const std::optional<DecimalNumber> number = ParseNumber(S, separator);
    if (!number)
        RejectText(S, separator);
    const ExtendedReal value = DecimalToExtended(*number);
    // The caller stores the value as a double: one that would become an
    // infinity, or a zero from nonzero digits, is out of range.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) || (stored == 0 && HasNonzeroDigit(*number)))
        RejectRange(S, separator);
    return value;
}

std::string FloatToStr(ExtendedReal Value)
{
    // Tested before the sign is taken, so a NaN with its sign bit set has no minus.
    if (Value.IsNaN())
        return "NAN";
    const std::string sign = Value.SignBit() ? "-" : "";
    if (Value.IsInfinite())
        return sign + "INF";
    if (Value == 0)
        return sign + "0";

    const RoundedDecimal rounded = ExtendedToDecimal(Value, 15);
    std::string digits = std::to_string(rounded.digits);
    // The zeros dropped here come back below where an integer needs them: 2500 becomes "25" with
    // exponent 3, then gets two zeros.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = rounded.exponent;
    const std::string separator = DecimalSeparator();

    // The exponent is the one after rounding: 999999999999999.9 rounds up to 10^15 and so is
    // written "1E15".
    if (exponent < -5 || exponent >= 15) {
        const std::string fraction = digits.size() > 1 ? separator + digits.substr(1) : "";
        return sign + digits.substr(0, 1) + fraction + "E" + std::to_string(exponent);
    }
    // For 0.00001 the exponent is -5, which puts four zeros between the separator and the "1".
    if (exponent < 0)
        return sign + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return sign + digits + std::string(integerDigits - digits.size(), '0');
    return sign + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}
