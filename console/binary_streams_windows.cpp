/*
 * Switches the stream's underlying descriptor to untranslated bytes through the C runtime.
 */
#include "binary_streams.h"

#include <fcntl.h>
#include <io.h>

void UseBinaryMode(std::FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }
