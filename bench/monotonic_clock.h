#pragma once

#include <cstdint>
#include <ctime>

namespace bench {

/// CLOCK_MONOTONIC in nanoseconds: one clock for the harness and the probes it starts, so that
/// a time noted before a process starts and one printed by that process can be subtracted.
inline std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace bench
