// Must not compile: the basin map is computed without the toolkit.
#include <QString>
