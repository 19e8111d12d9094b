// Must not compile: the running mark shares its folder with the platform
// library, not its include root, and links nothing of it.
#include "platform/screen.h"
