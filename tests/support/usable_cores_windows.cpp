/*
 * Counts the set bits of the process's affinity mask.
 */
#include "usable_cores.h"

#include <windows.h>

#include <bit>

int UsableCores()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    // The call can succeed with a zero mask when threads span processor groups.
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return 1;
    return std::popcount(static_cast<unsigned long long>(process));
}
