// Runs the program's probe and the reference probe in turns (A B A B ...), then prints each
// figure's median, minimum and maximum, the ratio program/reference and whether its target is
// met, and a one-line summary. Targets are reported, never enforced: the exit status says only
// whether every probe ran to its end.
#include "bench/child_process.h"
#include "bench/probe_result.h"
#include "bench/statistics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::ProbeResult;

constexpr int kDefaultRuns = 9;
// Start-up is the noisiest figure and a start alone is quick: each run adds this many starts
// of each side that only wait for the first frame.
constexpr int kExtraStartsPerRun = 3;
constexpr int kProbeTimeoutSeconds = 300;
// After a probe has ended, the window manager still unmanages its windows: the next probe
// starts once that is over, so that neither pays for the other.
constexpr std::chrono::milliseconds kPauseBetweenProbes{500};
// After the second round of opening and closing, memory is back within this many per cent of
// where the first round left it.
constexpr double kReturnTargetPercent = 5.0;

struct Side
{
    const char *label;
    std::string probe;
    std::vector<ProbeResult> starts; ///< every run, the start figures only
    std::vector<ProbeResult> full;   ///< the runs that measured everything
};

struct Figure
{
    const char *name;
    bool startOnly; ///< measured at every start, not only in full runs
    std::function<double(const ProbeResult &)> value;
    int decimals;
    std::optional<double> ratioTarget; ///< the program may take at most this times the reference
    const char *summaryName = nullptr; ///< for a figure with a target
};

double Resident(const ProbeResult &result, const char *moment)
{
    return result.residentMiB.at(moment);
}

const std::vector<Figure> &Figures()
{
    static const std::vector<Figure> figures = {
        {"cold start to first frame, ms", true,
         [](const ProbeResult &r) { return r.coldStartMilliseconds; }, 1, 1.05, "cold start"},
        {"processor time to first frame, ms", true,
         [](const ProbeResult &r) { return r.startCpuMilliseconds; }, 1, std::nullopt},
        {"detail window, first opening, ms (mean over all elements)", false,
         [](const ProbeResult &r) { return r.openMilliseconds.at(1); }, 2, 1.25,
         "opening a detail window"},
        {"detail window, reopening, ms (mean over all elements)", false,
         [](const ProbeResult &r) { return r.openMilliseconds.at(2); }, 2, std::nullopt},
        {"peak resident after start and idle, MiB", false,
         [](const ProbeResult &r) { return r.peakMiB.at("started"); }, 1, 1.05,
         "peak memory after start"},
        {"resident after start and idle, MiB", false,
         [](const ProbeResult &r) { return Resident(r, "started"); }, 1, std::nullopt},
        {"resident with every window open, MiB", false,
         [](const ProbeResult &r) { return Resident(r, "opened1"); }, 1, std::nullopt},
        {"resident after closing them all, MiB", false,
         [](const ProbeResult &r) { return Resident(r, "closed1"); }, 1, std::nullopt},
        {"resident with every window open again, MiB", false,
         [](const ProbeResult &r) { return Resident(r, "opened2"); }, 1, std::nullopt},
        {"resident after closing them all again, MiB", false,
         [](const ProbeResult &r) { return Resident(r, "closed2"); }, 1, std::nullopt},
    };
    return figures;
}

double ReturnPercent(const ProbeResult &r)
{
    return (Resident(r, "closed2") / Resident(r, "closed1") - 1) * 100;
}

// One run of a probe, kept in `side`; prints what went wrong and returns false if it failed.
bool RunProbe(Side &side, bool startOnly)
{
    std::this_thread::sleep_for(kPauseBetweenProbes);
    const bench::ChildRun run = bench::RunChild(side.probe,
                                                startOnly ? std::vector<std::string>{"--start-only"}
                                                          : std::vector<std::string>{},
                                                kProbeTimeoutSeconds);
    std::string problem;
    const std::optional<ProbeResult> result = bench::ReadProbeResult(run, startOnly, problem);
    if (!result) {
        std::fprintf(stderr, "bench: the %s probe failed: %s\n%s", side.label, problem.c_str(),
                     run.errors.c_str());
        return false;
    }
    side.starts.push_back(*result);
    if (!startOnly)
        side.full.push_back(*result);
    return true;
}

bench::Spread SpreadOf(const std::vector<ProbeResult> &results,
                       const std::function<double(const ProbeResult &)> &value)
{
    std::vector<double> values;
    for (const ProbeResult &result : results)
        values.push_back(value(result));
    return bench::SpreadOf(values);
}

void PrintSpread(const bench::Spread &spread, int decimals)
{
    std::printf("  %9.*f %9.*f %9.*f", decimals, spread.median, decimals, spread.minimum, decimals,
                spread.maximum);
}

const char *Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM-PROBE REFERENCE-PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : kDefaultRuns;
    if (runs < 1) {
        std::fprintf(stderr, "bench: the number of runs must be at least 1\n");
        return 2;
    }
    Side program{"program", argv[1], {}, {}};
    Side reference{"reference", argv[2], {}, {}};

    // One start of each, not counted: both then find their files in the page cache alike.
    for (Side *side : {&program, &reference}) {
        if (!RunProbe(*side, true))
            return 1;
        side->starts.clear();
    }
    for (int run = 1; run <= runs; ++run) {
        for (int start = 0; start < kExtraStartsPerRun; ++start) {
            for (Side *side : {&program, &reference}) {
                if (!RunProbe(*side, true))
                    return 1;
            }
        }
        for (Side *side : {&program, &reference}) {
            if (!RunProbe(*side, false))
                return 1;
        }
        std::fprintf(stderr, "bench: run %d of %d done\n", run, runs);
    }

    std::printf("periodic-table against a bare Qt program of the same shape, interleaved: %d "
                "runs each, and %zu starts each for the start-up figures\n\n",
                runs, program.starts.size());
    std::printf("%-48s  %29s  %29s\n", "", "program", "reference");
    std::printf("%-48s  %9s %9s %9s  %9s %9s %9s  %7s  %s\n", "figure", "median", "min", "max",
                "median", "min", "max", "ratio", "target");
    std::vector<std::string> summary;
    for (const Figure &figure : Figures()) {
        const bench::Spread a =
            SpreadOf(figure.startOnly ? program.starts : program.full, figure.value);
        const bench::Spread b =
            SpreadOf(figure.startOnly ? reference.starts : reference.full, figure.value);
        const double ratio = a.median / b.median;
        std::printf("%-48s", figure.name);
        PrintSpread(a, figure.decimals);
        PrintSpread(b, figure.decimals);
        std::printf("  %6.3fx", ratio);
        if (figure.ratioTarget) {
            const bool met = ratio <= *figure.ratioTarget;
            std::printf("  <= %.2fx %s", *figure.ratioTarget, Verdict(met));
            char item[160];
            std::snprintf(item, sizeof item, "%s %.3fx (<= %.2fx %s)", figure.summaryName, ratio,
                          *figure.ratioTarget, Verdict(met));
            summary.push_back(item);
        }
        std::printf("\n");
    }

    const bench::Spread a = SpreadOf(program.full, ReturnPercent);
    const bench::Spread b = SpreadOf(reference.full, ReturnPercent);
    const bool met = a.median <= kReturnTargetPercent;
    std::printf("%-48s", "after closing again vs first closing, %");
    PrintSpread(a, 2);
    PrintSpread(b, 2);
    std::printf("  %7s  <= +%.0f%% %s\n", "", kReturnTargetPercent, Verdict(met));
    char item[160];
    std::snprintf(item, sizeof item,
                  "memory after closing again %+.2f%% of the first closing (<= +%.0f%% %s)",
                  a.median, kReturnTargetPercent, Verdict(met));
    summary.push_back(item);

    std::printf("\nbench:");
    for (std::size_t i = 0; i < summary.size(); ++i)
        std::printf("%s %s", i ? ";" : "", summary[i].c_str());
    std::printf("\n");
    return 0;
}
