#include "running_mark.h"

// A package manager on Linux replaces a running program's files safely: the
// process keeps the old ones open until it ends.
void HoldRunningMark() {}
