/*
 * Builds the message for a text that could not be converted to a number. The error keeps its kind,
 * the text and the separator, so the message can be composed twice: without a field when it is
 * raised, and again once the field's name is known. The sentences are translated while composing,
 * and their examples use the separator in force for that text.
 */
#include "conversion_error.h"

#include <utility>

#include "messages/translated_text.h"
#include "separator_setting.h"

namespace {

// "0,5" when the separator is a comma.
std::string Example(const std::string& separator) { return "0" + separator + "5"; }

// Point and comma have sentences of their own; any other separator is quoted in the sentence
// itself.
std::string HowNumbersAreWritten(const std::string& separator)
{
    const std::string where = WhereTheSeparatorIsChosen();
    if (separator == ".")
        return FillIn(TranslatedText("EConvertError", "Numbers are written with a decimal point here, as in %1; %2"),
                      {Example(separator), where});
    if (separator == ",")
        return FillIn(TranslatedText("EConvertError", "Numbers are written with a decimal comma here, as in %1; %2"),
                      {Example(separator), where});
    return FillIn(
        TranslatedText("EConvertError", "Numbers are written with the decimal separator '%1' here, as in %2; %3"),
        {separator, Example(separator), where});
}

}  // namespace

EConvertError::EConvertError(Fault fault, std::string text, std::string separator)
    : Exception(""), Kind(fault), Text(std::move(text)), Separator(std::move(separator))
{
    // Composed here and not in the initialiser list, because Compose reads members that are set
    // only after the base class.
    Message = Compose("");
}

// Composes from the stored parts, so a second call replaces the field's name, and an empty name
// brings back the message without one.
void EConvertError::NameField(const std::string& field) { Message = Compose(field); }

std::string EConvertError::Compose(const std::string& field) const
{
    const bool named = !field.empty();
    switch (Kind) {
    case Fault::Empty:
        return named ? FillIn(TranslatedText("EConvertError", "The field %1 is empty: type a number, as in %2."),
                              {field, Example(Separator)})
                     : FillIn(TranslatedText("EConvertError", "The field is empty: type a number, as in %1."),
                              {Example(Separator)});
    case Fault::NotANumber:
        return (named ? FillIn(TranslatedText("EConvertError",
                                              "'%1' in the field %2 is not a valid floating point value."),
                               {Text, field})
                      : FillIn(TranslatedText("EConvertError", "'%1' is not a valid floating point value."), {Text})) +
               " " + HowNumbersAreWritten(Separator);
    // With a comma the bounds read 4,9E-324 and 1,79E308.
    case Fault::OutOfRange:
        // The smallest subnormal double and the largest double, shortened.
        return (named ? FillIn(TranslatedText("EConvertError",
                                              "'%1' in the field %2 is out of the range of a floating point value."),
                               {Text, field})
                      : FillIn(TranslatedText("EConvertError", "'%1' is out of the range of a floating point value."),
                               {Text})) +
               " " +
               FillIn(TranslatedText("EConvertError", "Numbers here are 0 or range in size from about %1 to %2."),
                      {"4" + Separator + "9E-324", "1" + Separator + "79E308"});
    }
    // A kind that matches no case keeps the message it has.
    return Message;
}
