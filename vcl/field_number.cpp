/*
 * Converts a field's text and, on failure, rethrows the conversion error with the field attached
 * and named in its message.
 */
#include "field_number.h"

#include <utility>

EFieldConvertError::EFieldConvertError(EConvertError error, TEdit& field)
    : EConvertError(std::move(error)), Field(field)
{
    NameField(Field.DisplayName());
}

ExtendedReal StrToFloat(TEdit& Field)
{
    try {
        return StrToFloat(Field.GetText());
    } catch (EConvertError& error) {
        throw EFieldConvertError(std::move(error), Field);
    }
}
