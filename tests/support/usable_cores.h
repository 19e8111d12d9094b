#pragma once

// How many processors this process may run on: those of its affinity (so
// that a benchmark started under taskset counts only those), at least 1.
int UsableCores();
