/*
 * Satisfies the shared declaration where streams pass bytes through unchanged.
 */
#include "binary_streams.h"

void UseBinaryMode(std::FILE* /*stream*/) {}
