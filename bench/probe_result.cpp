/*
 * Turns the lines a probe printed into a `ProbeResult` and decides whether the run counts. Each
 * line's first word picks its kind. Frame times are made relative to the harness's `startedAt`,
 * open times are summed per round, and memory figures are converted from KiB to MiB. After
 * reading, the exit status and the presence of frame and done lines are checked; full runs must
 * also show every element opened in each round and a resident figure at every moment. Lines of any
 * other kind are ignored.
 */
#include "bench/probe_result.h"

#include "catalogue/element_catalogue.h"

#include <sstream>

namespace bench {

namespace {

constexpr int kElementCount = catalogue::ElementCatalogue::kSize;
constexpr int kRounds = 2;
constexpr const char *kMoments[] = {"started", "opened1", "closed1", "opened2", "closed2"};

} // namespace

std::optional<ProbeResult> ReadProbeResult(const ChildRun &run, bool startOnly,
                                           std::string &problem)
{
    // A timed-out run is refused before its partial output is read.
    if (run.timedOut) {
        problem = "timed out";
        return std::nullopt;
    }
    ProbeResult result;
    bool framed = false;
    bool done = false;
    std::map<int, int> opened;
    std::map<int, double> openTotal;
    for (const std::string &line : run.lines) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "frame") {
            long long at = 0;
            fields >> at;
            // A frame at `startedAt` + 412,300,000 ns gives 412.3 ms.
            result.coldStartMilliseconds = double(at - run.startedAt) / 1e6;
            framed = true;
        } else if (kind == "cpu") {
            long long nanoseconds = 0;
            fields >> nanoseconds;
            result.startCpuMilliseconds = double(nanoseconds) / 1e6;
        } else if (kind == "open") {
            int round = 0;
            int atomicNumber = 0;
            long long nanoseconds = 0;
            fields >> round >> atomicNumber >> nanoseconds;
            // Each round opens the elements in order, each once.
            if (atomicNumber != opened[round] + 1) {
                problem = "elements opened out of order: " + line;
                return std::nullopt;
            }
            // `opened[round]` starts at 0 on first access, so element 1 must come first; after 3,
            // only 4 is accepted, and repeats or gaps fail.
            opened[round] = atomicNumber;
            openTotal[round] += double(nanoseconds) / 1e6;
        } else if (kind == "memory") {
            std::string moment;
            long peak = -1;
            long resident = -1;
            fields >> moment >> peak >> resident;
            if (peak < 0 || resident < 0) {
                problem = "memory unreadable: " + line;
                return std::nullopt;
            }
            // 51,200 KiB becomes 50.0 MiB; a repeated moment overwrites the earlier figure.
            result.peakMiB[moment] = double(peak) / 1024;
            result.residentMiB[moment] = double(resident) / 1024;
        } else if (kind == "error") {
            // The first error line ends reading, and its whole text is the problem.
            problem = line;
            return std::nullopt;
        } else if (kind == "done") {
            done = true;
        }
    }
    // The problem names every missing piece, e.g. "ended with status 2, no first frame,
    // unfinished"; status 0 without a done line still fails.
    if (run.exitStatus != 0 || !framed || !done) {
        problem = "ended with status " + std::to_string(run.exitStatus) +
                  (framed ? "" : ", no first frame") + (done ? "" : ", unfinished");
        return std::nullopt;
    }
    // Start-only runs need no open or memory lines.
    if (startOnly)
        return result;
    for (int round = 1; round <= kRounds; ++round) {
        // A round that printed nothing reads as 0 here; the mean divides the summed milliseconds
        // by the element count.
        if (opened[round] != kElementCount) {
            problem = "round " + std::to_string(round) + " opened too few windows";
            return std::nullopt;
        }
        result.openMilliseconds[round] = openTotal[round] / kElementCount;
    }
    // Only resident figures are checked; peak figures come from the same lines.
    for (const char *moment : kMoments) {
        if (!result.residentMiB.count(moment)) {
            problem = std::string("no memory figure at ") + moment;
            return std::nullopt;
        }
    }
    return result;
}

} // namespace bench
