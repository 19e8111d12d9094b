/*
 * Holds the storage behind the header's extern declaration; the empty braces zero the fields.
 */
#include "solver_state.h"

SolverState Solver{};
