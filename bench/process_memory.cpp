/*
 * Reads this process's status file line by line, keeping the VmHWM and VmRSS values in KiB; if the
 * file cannot be opened, or a field is absent, that figure stays -1.
 */
#include "bench/process_memory.h"

#include <cstdio>
#include <cstring>

namespace bench {

ResidentMemory ReadResidentMemory()
{
    ResidentMemory memory;
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kiB = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kiB) == 1)
            memory.peakKiB = kiB;
        else if (std::sscanf(line, "VmRSS: %ld kB", &kiB) == 1)
            memory.currentKiB = kiB;
    }
    std::fclose(status);
    return memory;
}

} // namespace bench
