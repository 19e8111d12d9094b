/*
 * Turns one input line, or six separate texts, into six doubles or into a sentence that says what
 * is wrong. ReadTriangleLine drops the line end and the comment and splits the rest into field
 * texts; ReadTriangleTexts has its texts already. Both end in ReadFields, which converts the
 * fields from first to last and stops at the first fault. An EConvertError is caught in
 * ReadNumber, so a bad number comes back as a LineFault and not as an exception.
 */
#include "triangle_line.h"

#include <optional>
#include <vector>

#include "number_text/conversion_error.h"
#include "number_text/number_text.h"

const std::array<const char*, 6> FieldNames = {"P1 x", "P1 y", "P2 x", "P2 y", "P3 x", "P3 y"};

namespace {

constexpr std::string_view SixNumbers = "a line holds six numbers, P1 x P1 y P2 x P2 y P3 x P3 y";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string HowNumbersAreWritten(const NumberNotation& notation)
{
    const std::string example = "0" + notation.separator + "5";
    std::string how;
    if (notation.separator == ".")
        how = "with a decimal point";
    else if (notation.separator == ",")
        how = "with a decimal comma";
    else
        how = "with the decimal separator '" + notation.separator + "'";
    return (notation.fromLocale ? "numbers are written in the locale's notation, " : "numbers are written ") + how +
           ", as in " + example + (notation.fromLocale ? "" : " (--locale reads them as the window does)");
}

std::string FaultOf(const EConvertError& error, int field, const NumberNotation& notation)
{
    // The field indexes FieldNames, so it has to be 0 to 5; ReadFields passes its loop counter.
    const std::string name = FieldNames[static_cast<std::size_t>(field)];
    switch (error.Kind) {
    case EConvertError::Fault::Empty:
        return name + " is empty; " + std::string(SixNumbers);
    case EConvertError::Fault::NotANumber:
        return name + ": '" + error.Text + "' is not a number; " + HowNumbersAreWritten(notation);
    case EConvertError::Fault::OutOfRange:
        return name + ": '" + error.Text + "' is out of the range of a floating point value; numbers are 0 or " +
               "range in size from about 4" + notation.separator + "9E-324 to 1" + notation.separator + "79E308";
    }
    return name + ": '" + error.Text + "'";
}

// A number's text, or why not.
std::optional<std::string> ReadNumber(const std::string& text, int field, const NumberNotation& notation,
                                      double& number)
{
    try {
        number = static_cast<double>(StrToFloatWith(text, notation.separator));
        // An empty result means success; when the conversion throws, number keeps the value it
        // had.
        return std::nullopt;
    } catch (const EConvertError& error) {
        return FaultOf(error, field, notation);
    }
}

LineReading ReadFields(const std::vector<std::string>& fields, const NumberNotation& notation)
{
    TriangleNumbers numbers{};
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Checked before fields[at] is read: "1 2 3" makes three fields and stops here at i = 3
        // with "P2 y is missing".
        if (at >= fields.size())
            return LineFault{std::string(FieldNames[at]) + " is missing; " + std::string(SixNumbers)};
        if (auto fault = ReadNumber(fields[at], i, notation, numbers[at]))
            return LineFault{*fault};
    }
    // "1 2 3 4 5 6;" arrives with an empty seventh field, which would otherwise be reported as a
    // pair of quotes with nothing in them.
    if (fields.size() > 6 && fields[6].empty())
        return LineFault{"a separator after P3 y ends the line; " + std::string(SixNumbers)};
    if (fields.size() > 6)
        return LineFault{"'" + fields[6] + "' after P3 y is one number too many; " + std::string(SixNumbers)};
    return numbers;
}

}  // namespace

LineReading ReadTriangleLine(std::string_view line, const NumberNotation& notation)
{
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
        line = line.substr(0, comment);

    const bool comma = notation.CommaSeparatesNumbers();
    const auto isDelimiter = [comma](char c) { return c == ';' || (comma && c == ','); };
    const std::size_t n = line.size();
    const auto skipBlanks = [&](std::size_t i) {
        while (i < n && IsBlank(line[i]))
            ++i;
        return i;
    };

    // Blanks with at most one delimiter among them separate two numbers;
    // a second delimiter leaves an empty number between the two.
    std::vector<std::string> fields;
    std::size_t i = skipBlanks(0);
    // Returning here means that each round of the loop starts on a character that is not a blank.
    if (i == n)
        return NoTriangle{};
    for (;;) {
        const std::size_t start = i;
        while (i < n && !IsBlank(line[i]) && !isDelimiter(line[i]))
            ++i;
        fields.emplace_back(line.substr(start, i - start));
        i = skipBlanks(i);
        if (i == n)
            break;
        // In "1;;2" this steps over the first semicolon and stops on the second; the next round
        // reads an empty text there and steps over that one, which gives "1", "" and "2".
        if (isDelimiter(line[i])) {
            i = skipBlanks(i + 1);
            if (i == n) {
                fields.emplace_back();
                break;
            }
        }
    }
    return ReadFields(fields, notation);
}

// The array fixes the count at six, so no field can be missing or left over. Nothing is split or
// cut: a text with '#' in it goes to the conversion whole.
LineReading ReadTriangleTexts(const std::array<std::string, 6>& texts, const NumberNotation& notation)
{
    return ReadFields(std::vector<std::string>(texts.begin(), texts.end()), notation);
}
