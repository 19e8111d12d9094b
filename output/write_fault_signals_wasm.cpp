#include "write_fault_signals.h"

// In a browser no signal ends the program for a failed write: a write to
// the site's storage fails with its reason instead.
void IgnoreWriteFaultSignals() {}
