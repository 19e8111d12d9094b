#include "write_fault_signals.h"

// Windows sends no signal for a failed write: the write itself fails, and the
// writer reports that like any other failed write.
void IgnoreWriteFaultSignals() {}
