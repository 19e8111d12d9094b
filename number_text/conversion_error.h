#pragma once

#include <string>

#include "exception/exception.h"

// The error of a text that is not a number in the locale's notation. It keeps
// what was wrong, the text and the separator, so that the message can name
// the field the text came from once the VCL layer knows it (vcl/field_number.h).
class EConvertError : public Exception {
public:
    enum class Fault { Empty, NotANumber, OutOfRange };

    EConvertError(Fault fault, std::string text, std::string separator);

    // Makes the message name the field, by the name its tooltip shows.
    void NameField(const std::string& field);

    Fault Kind;
    std::string Text;       // the text that did not convert
    std::string Separator;  // the locale's decimal separator

private:
    std::string Compose(const std::string& field) const;
};
