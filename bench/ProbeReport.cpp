#include "ProbeReport.h"

#include "ProbeMemory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void reportAndQuit(const char *what)
{
    // The system clock is the one the runner reads on the other side: under Wine too, a
    // Windows program's system time is the host's.
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::printf("%s done_ns=%lld peak_kb=%ld\n", what, static_cast<long long>(now.count()),
                peakResidentKb());
    std::fflush(stdout);
    std::_Exit(0);
}
