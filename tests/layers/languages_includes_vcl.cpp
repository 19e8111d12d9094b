// Must not compile: the loading of the translations is below the VCL layer and cannot see it.
#include "vcl/application.h"
