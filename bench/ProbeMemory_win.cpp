/*
 * Takes the process's peak working set from its memory counters and converts bytes to kB, giving 0
 * if the query fails.
 */
#include "ProbeMemory.h"

#include <windows.h>

#include <psapi.h>

long peakResidentKb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}
