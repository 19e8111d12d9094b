// Must not compile: the chart's model writes its texts with the number texts
// (PRIVATE), and hands what is above it only the finished sentences.
#include "number_text/number_text.h"
