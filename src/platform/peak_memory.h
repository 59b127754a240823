#pragma once

#include <cstdio>
#include <cstring>

namespace platform {

// The peak resident size of this process's own memory, in kilobytes ("VmHWM" of /proc/self/status;
// 0 when it cannot be read). Unlike getrusage's ru_maxrss, which a started program inherits from
// the process that forked it, it counts only what this program has held since it began.
// Header only: the bare programs beside the benchmarks report with it too, without the app's
// libraries.
inline long peakResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            if (std::sscanf(line + 6, "%ld", &kilobytes) != 1)
                kilobytes = 0;
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

}  // namespace platform
