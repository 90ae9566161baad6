#pragma once

namespace bench {

/// The resident memory of this process, in KiB, as the kernel counts it.
struct ResidentMemory
{
    long peakKiB = -1;    ///< VmHWM: the most it has held since it started
    long currentKiB = -1; ///< VmRSS: what it holds now
};

/// Reads /proc/self/status; a field it cannot read stays -1.
ResidentMemory ReadResidentMemory();

} // namespace bench
