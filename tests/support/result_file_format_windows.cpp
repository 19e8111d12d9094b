/*
 * Gives InTextFile its line end, constant-initialised before ResultHeader is built from it.
 */
#include "result_file_format.h"

const char* const TextFileLineEnd = "\r\n";
