// Must not compile: the result file stores its files without the screen's help.
#include "platform/screen.h"
