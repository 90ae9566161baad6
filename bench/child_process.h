#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// What one run of a probe left behind.
struct ChildRun
{
    std::int64_t startedAt = 0;     ///< CLOCK_MONOTONIC just before the process was started
    std::vector<std::string> lines; ///< its standard output, line by line
    std::string errors;             ///< its standard error
    int exitStatus = -1;            ///< -1 when it did not exit normally
    bool timedOut = false;
};

/// Starts `program` with `arguments`, collects its output and waits for it to end; kills it
/// after `timeoutSeconds`.
ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  int timeoutSeconds);

} // namespace bench
