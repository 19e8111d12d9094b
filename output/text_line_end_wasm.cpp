#include "text_line_end.h"

// The file is downloaded as it is, with the line ends of a Linux file.
const std::string_view TextLineEnd = "\n";
