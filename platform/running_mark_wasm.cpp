#include "running_mark.h"

// A page's files are the site's: nothing on the computer is in use.
void HoldRunningMark() {}
