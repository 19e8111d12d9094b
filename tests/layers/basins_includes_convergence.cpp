// Must not compile: the basin map stands on the solver alone, below the chart's numbers.
#include "convergence/run_outcome.h"
