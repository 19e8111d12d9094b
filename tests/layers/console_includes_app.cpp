// Must not compile: the console program knows nothing of the window.
#include "app/unit1.h"
