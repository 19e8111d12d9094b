#include "system_reasons.h"

// A directory cannot be opened as a file: ERROR_ACCESS_DENIED.
const char* const ReasonForADirectory = "Access denied";
