// Must not compile: the numbers are below the VCL layer and cannot see it.
#include "vcl/forms.h"
