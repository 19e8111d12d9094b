#include "usable_cores.h"

// A page's program runs on the page's one thread.
int UsableCores() { return 1; }
