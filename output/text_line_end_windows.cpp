/*
 * Defines the Windows line end; the header's extern gives this const external linkage.
 */
#include "text_line_end.h"

const std::string_view TextLineEnd = "\r\n";
