// Must not compile: the desktop's and the page's differences are below the VCL layer and cannot see it.
#include "vcl/forms.h"
