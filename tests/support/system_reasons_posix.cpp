/*
 * Fixes the expected wording as a literal, independent of strerror and locale.
 */
#include "system_reasons.h"

const char* const ReasonForADirectory = "Is a directory";
