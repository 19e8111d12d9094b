/*
 * Sets the process-wide disposition of both write-fault signals through sigaction.
 */
#include "write_fault_signals.h"

#include <csignal>
#include <initializer_list>

void IgnoreWriteFaultSignals()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The nullptr discards each previous disposition, so none can be restored.
    for (const int signal : {SIGXFSZ, SIGPIPE})
        sigaction(signal, &ignore, nullptr);
}
