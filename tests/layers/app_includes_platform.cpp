// Must not compile: the application reaches the desktop or the page only
// through the VCL layer, which links the platform PRIVATE.
#include "platform/screen.h"
