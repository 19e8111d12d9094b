// Must not compile: the method knows nothing of the result file.
#include "output/result_file.h"
