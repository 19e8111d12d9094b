// Must not compile: the console program is built without the toolkit.
#include <QString>
