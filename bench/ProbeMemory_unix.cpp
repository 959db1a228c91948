/*
 * Reads the kB figure of the VmHWM line in /proc/self/status, giving 0 when the file or that line
 * is absent.
 */
#include "ProbeMemory.h"

#include <fstream>
#include <sstream>
#include <string>

long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kb = 0;
            fields >> kb;
            return kb;
        }
    }
    return 0;
}
