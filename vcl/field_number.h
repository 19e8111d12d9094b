#pragma once

#include "controls.h"
#include "number_text/conversion_error.h"
#include "number_text/number_text.h"

// The conversion error of a field's text: its message names the field, and
// the message loop gives the field the focus with its text selected once
// the message has been dismissed.
class EFieldConvertError : public EConvertError {
public:
    EFieldConvertError(EConvertError error, TEdit& field);

    TEdit& Field;
};

// StrToFloat of the field's text, as a handler reads an input: a text that
// does not convert raises EFieldConvertError at that field, which is why
// the field is not const here.
ExtendedReal StrToFloat(TEdit& Field);
