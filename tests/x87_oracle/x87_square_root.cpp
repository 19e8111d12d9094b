// Compiled into the solver's x87 build, whose x87_solver_build.h renames the
// solver's SquareRoot to X87_SquareRoot (declared by the header below): the
// reference run takes the hardware's root, which is correctly rounded.
#include "numeric/square_root.h"
#include "hardware_square_root.h"

double X87_SquareRoot(double x) noexcept { return hardware::Sqrtsd(x); }
