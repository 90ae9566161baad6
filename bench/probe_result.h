#pragma once

#include "bench/child_process.h"

#include <map>
#include <optional>
#include <string>

namespace bench {

/// The figures of one probe run, read from its output.
struct ProbeResult
{
    double coldStartMilliseconds = 0; ///< process start to the main window's first frame
    double startCpuMilliseconds = 0;  ///< the processor time the process used until then
    /// Mean over the 118 elements of click() to the window's first frame, by round (1, 2).
    std::map<int, double> openMilliseconds;
    /// VmHWM and VmRSS in MiB by moment: started, opened1, closed1, opened2, closed2.
    std::map<std::string, double> peakMiB;
    std::map<std::string, double> residentMiB;
};

/// Reads a probe's output; empty, with `problem` set, if the run failed or is incomplete.
std::optional<ProbeResult> ReadProbeResult(const ChildRun &run, bool startOnly,
                                           std::string &problem);

} // namespace bench
