/*
 * Counts the processors in the calling thread's affinity mask.
 */
#include "usable_cores.h"

#include <sched.h>

int UsableCores()
{
    cpu_set_t set;
    // Also fails if the kernel's mask outgrows cpu_set_t.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set) > 0 ? CPU_COUNT(&set) : 1;
}
