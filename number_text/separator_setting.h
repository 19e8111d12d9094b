#pragma once

#include <string>

// Where the user chooses the decimal separator on this system, as the
// conversion error tells it: the clause that ends its sentence on how numbers
// are written here ("...; the locale (LC_NUMERIC) decides this."), in the
// language of the program's texts. One file per system.
std::string WhereTheSeparatorIsChosen();
