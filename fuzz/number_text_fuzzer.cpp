// libFuzzer target for StrToFloat and FloatToStr, run as CTest tests under several
// locales (fuzz/CMakeLists.txt). Any input is a field's text; its first bytes are also taken
// as a double and as an extended value to show. The oracle is the x87's long
// double through glibc's strtold and printf, so this runs on x86-64 only.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "exception/exception.h"
#include "numeric/extended_format.h"
#include "number_text/number_text.h"
#include "x87_oracle/long_double_bits.h"

namespace {

// Ends the run on the first broken property: abort is what libFuzzer counts as a crash, and it
// then keeps the input that led there.
[[noreturn]] void Fail(const std::string& what, std::string_view text)
{
    // The view need not end in a null byte, so the length goes along as the precision, which must
    // be an int. It is capped at 300 to keep reports short; printing also stops at a null byte
    // inside the text, so the byte count is given apart.
    std::fprintf(stderr, "number text property broken: %s\ntext (%zu bytes): '%.*s'\n", what.c_str(), text.size(),
                 static_cast<int>(std::min<std::size_t>(text.size(), 300)), text.data());
    std::abort();
}

ExtendedReal ToExtendedReal(long double value) { return FromLongDouble<ExtendedReal>(value); }

// The field syntax written out as a state machine, apart from the parser
// under test: blanks* sign? (digits+ (sep digits*)? | sep digits+)
// (e sign? digits+)? blanks*.
bool IsNumberText(std::string_view text, std::string_view separator)
{
    // With ',' as separator, "-,5e3 " goes through Signed, BareSeparator, Fraction, E and Exponent
    // to Trail. BareSeparator is kept apart from Fraction because a separator with no digit before
    // it still needs one after it.
    enum State { Lead, Signed, Whole, BareSeparator, Fraction, E, ExponentSign, Exponent, Trail, Refused };
    State state = Lead;
    for (std::size_t i = 0; i < text.size() && state != Refused;) {
        const char c = text[i];
        char token = 'x';
        // The separator is tried before the single characters and taken whole, since it may be
        // several bytes long.
        if (text.substr(i).starts_with(separator)) {
            token = 'p';
            i += separator.size();
        } else {
            token = c == ' ' || c == '\t'  ? 'b'
                    : c >= '0' && c <= '9' ? 'd'
                    : c == '+' || c == '-' ? 's'
                    : c == 'e' || c == 'E' ? 'e'
                                           : 'x';
            ++i;
        }
        switch (state) {
        case Lead:
            state = token == 'b'   ? Lead
                    : token == 's' ? Signed
                    : token == 'd' ? Whole
                    : token == 'p' ? BareSeparator
                                   : Refused;
            break;
        case Signed:
            state = token == 'd' ? Whole : token == 'p' ? BareSeparator : Refused;
            break;
        case Whole:
            state = token == 'd' ? Whole : token == 'p' ? Fraction : token == 'e' ? E : token == 'b' ? Trail : Refused;
            break;
        case BareSeparator:
            state = token == 'd' ? Fraction : Refused;
            break;
        case Fraction:
            state = token == 'd' ? Fraction : token == 'e' ? E : token == 'b' ? Trail : Refused;
            break;
        case E:
            state = token == 's' ? ExponentSign : token == 'd' ? Exponent : Refused;
            break;
        case ExponentSign:
            state = token == 'd' ? Exponent : Refused;
            break;
        case Exponent:
            state = token == 'd' ? Exponent : token == 'b' ? Trail : Refused;
            break;
        case Trail:
            state = token == 'b' ? Trail : Refused;
            break;
        case Refused:
            break;
        }
    }
    // Only states in which a number is complete count. "5," ends in Fraction and passes; "", "-",
    // "," and "1e" end in Lead, Signed, BareSeparator and E and do not.
    return state == Whole || state == Fraction || state == Exponent || state == Trail;
}

// Puts a point in place of the separator for strtold. Replacing the first one is enough, as both
// callers have already made sure that there is at most one; a text without any comes back
// unchanged.
std::string PointForm(std::string text, const std::string& separator)
{
    const std::size_t at = text.find(separator);
    if (at != std::string::npos)
        text.replace(at, separator.size(), ".");
    return text;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Sorts the text into one of three classes, outside the syntax, out of range or a number, and
// demands the matching outcome of StrToFloat: a given message or an exact value.
void CheckReading(const std::string& text, const std::string& separator)
{
    std::string message;
    long double value = 0;
    bool accepted = true;
    try {
        value = ToLongDouble(StrToFloat(text));
    } catch (const Exception& e) {
        accepted = false;
        message = e.Message;
    }

    // The syntax has to be settled before strtold is asked, because strtold also takes "inf",
    // "nan" and hexadecimal numbers and ignores whatever follows a number.
    if (!IsNumberText(text, separator)) {
        if (accepted)
            Fail("a text outside the syntax was accepted", text);
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        // Only the start of the message is compared; what follows it depends on the separator.
        if (!StartsWith(message, blank ? "The field is empty" : "'" + text + "' is not a valid floating point value"))
            Fail("wrong message for a text outside the syntax: " + message, text);
        return;
    }
    const long double expected = std::strtold(PointForm(text, separator).c_str(), nullptr);
    // A long double holds 1e400 and 1e-400, but as doubles they become infinity and 0, which is
    // how a number out of range is recognised.
    const double stored = static_cast<double>(expected);
    const std::size_t mantissaEnd = text.find_first_of("eE");
    // Tells a true zero from one that underflowed. Only the digits before the exponent count:
    // "0e5" is zero and must be accepted, while "1e-400" must be refused.
    const bool nonzero = text.substr(0, mantissaEnd).find_first_of("123456789") != std::string::npos;
    if (std::isinf(stored) || (stored == 0 && nonzero)) {
        if (accepted)
            Fail("a number beyond a double's range was accepted", text);
        if (!StartsWith(message, "'" + text + "' is out of the range of a floating point value"))
            Fail("wrong message for a number out of range: " + message, text);
        return;
    }
    if (!accepted)
        Fail("a number was refused: " + message, text);
    // The long double is compared, not the narrowed double, so the reading must be right beyond a
    // double's precision.
    if (!SameBits(expected, value))
        Fail("the value differs from strtold's", text);
}

// What FloatToStr may write: a sign, digits, one separator, an exponent.
void CheckShownCharacters(const std::string& shown, const std::string& separator, std::string_view input)
{
    // These words are let through first, since their letters would fail the loop below.
    if (shown == "NAN" || shown == "INF" || shown == "-INF")
        return;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        // A separator of several bytes is stepped over as a whole; the loop's own increment
        // accounts for the last byte. Otherwise a minus may stand only at the start or right after
        // the E, and a plus nowhere.
        if (shown.compare(i, separator.size(), separator) == 0) {
            ++separators;
            i += separator.size() - 1;
        } else if (!((c >= '0' && c <= '9') || c == 'E' || (c == '-' && (i == 0 || shown[i - 1] == 'E')))) {
            Fail("FloatToStr wrote '" + shown + "'", input);
        }
    }
    if (separators > 1)
        Fail("FloatToStr wrote '" + shown + "'", input);
}

void CheckShowing(long double value, const std::string& separator, std::string_view input)
{
    const std::string shown = FloatToStr(ToExtendedReal(value));
    CheckShownCharacters(shown, separator, input);
    // NaN and the infinities are compared as words and leave here, so the comparison through
    // strtold sees finite numbers only.
    if (std::isnan(value)) {
        if (shown != "NAN")
            Fail("a NaN was shown as '" + shown + "'", input);
        return;
    }
    if (std::isinf(value)) {
        if (shown != (value < 0 ? "-INF" : "INF"))
            Fail("an infinity was shown as '" + shown + "'", input);
        return;
    }
    char printed[64];
    // One digit before the point and 14 after it make 15 significant digits: 1500 prints as
    // 1.50000000000000e+03, and "1500" and "1.5E3" both read back equal to it.
    std::snprintf(printed, sizeof printed, "%.14Le", value);
    // The same decimal number as printf's 15 digits, whatever the layout.
    if (!SameBits(std::strtold(PointForm(shown, separator).c_str(), nullptr), std::strtold(printed, nullptr)))
        Fail("'" + shown + "' is not " + printed, input);
}

void CheckShowingDouble(double value, const std::string& separator, std::string_view input)
{
    CheckShowing(value, separator, input);
    // "NAN" and "INF" are outside the field syntax, so they cannot be read back.
    if (!std::isfinite(value))
        return;
    // The double of its 15-digit text, both roundings included.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14e", value);
    // Reading as long double and then narrowing takes the same two steps as the value under test;
    // a direct strtod rounds once and could differ in the last bit. The largest double prints as
    // 1.79769313486232e+308, which narrows to infinity.
    const double expected = static_cast<double>(std::strtold(printed, nullptr));
    const std::string shown = FloatToStr(ToExtendedReal(value));
    try {
        if (static_cast<double>(ToLongDouble(StrToFloat(shown))) != expected)
            Fail("'" + shown + "' reads back as another double than " + printed, input);
    } catch (const Exception& e) {
        // Near the largest double the 15 digits round up beyond it.
        if (!std::isinf(expected))
            Fail("'" + shown + "' does not read back: " + e.Message, input);
    }
}

// The x87's canonical encodings only: the integer bit set exactly for normal
// numbers, infinities and NaNs.
long double CanonicalExtended(const std::uint8_t* bytes)
{
    // The x87 layout in memory: eight bytes of significand, then two with the sign and the 15-bit
    // exponent. They are copied because the input need not be aligned.
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    using extended_format::IntegerBit;
    // The integer bit is forced to suit the exponent instead of turning the input away, so any ten
    // bytes give a usable value: cleared for zeros and subnormals, set for the rest.
    significand =
        (signAndExponent & extended_format::ExponentMask) == 0 ? significand & ~IntegerBit : significand | IntegerBit;
    return LongDoubleFromBits(signAndExponent, significand);
}

}  // namespace

// The same bytes serve up to three checks. Inputs under 8 bytes are only read as text, and the
// extended value needs 10.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string separator = DecimalSeparator();
    CheckReading(text, separator);
    if (size >= 8) {
        double value;
        std::memcpy(&value, data, sizeof value);
        CheckShowingDouble(value, separator, text);
    }
    if (size >= 10)
        CheckShowing(CanonicalExtended(data), separator, text);
    return 0;
}
