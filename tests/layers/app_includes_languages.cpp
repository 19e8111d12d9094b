// Must not compile: the application leaves the loading of the translations
// to the VCL layer, which links it PRIVATE.
#include "languages/translations.h"
