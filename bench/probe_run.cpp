#include "bench/probe_run.h"

#include "bench/monotonic_clock.h"
#include "bench/process_memory.h"
#include "catalogue/element_catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace bench {

namespace {

// Long enough for the window manager and Qt to settle after a window has appeared, so that
// their work is not counted against the next window.
constexpr int kSettleMilliseconds = 25;
// How long the process idles before its memory is read.
constexpr int kIdleMilliseconds = 500;
// A probe that makes no progress for this long has failed.
constexpr int kWatchdogMilliseconds = 30'000;

// Standard output is a pipe to the harness: each line goes out at once.
void EndLine()
{
    std::fflush(stdout);
}

// The processor time this process has used so far, in all its threads: unlike the wall time
// it leaves out the X server and the window manager.
std::int64_t ProcessCpuNanoseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto nanoseconds = [](const timeval &time) {
        return std::int64_t(time.tv_sec) * 1'000'000'000 + std::int64_t(time.tv_usec) * 1'000;
    };
    return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

} // namespace

ProbeMode ProbeModeFromArguments(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "--start-only") == 0 ? ProbeMode::StartOnly
                                                                 : ProbeMode::Full;
}

ProbeRun::ProbeRun(QWidget *mainWindow, TileLookup tileOf, ProbeMode mode, QObject *parent)
    : QObject(parent), m_main(mainWindow), m_tileOf(std::move(tileOf)), m_mode(mode)
{
    connect(&m_watch, &FrameWatch::firstFrame, this, &ProbeRun::onFirstFrame);
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(kWatchdogMilliseconds);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { fail("no progress"); });
    m_watchdog.start();
}

void ProbeRun::onFirstFrame(QWidget *window, std::int64_t nanoseconds)
{
    m_watchdog.start();
    if (window == m_main) {
        std::printf("frame %lld\n", static_cast<long long>(nanoseconds));
        std::printf("cpu %lld\n", static_cast<long long>(ProcessCpuNanoseconds()));
        EndLine();
        if (m_mode == ProbeMode::StartOnly) {
            std::printf("done\n");
            EndLine();
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(kIdleMilliseconds, this, &ProbeRun::startRounds);
        return;
    }
    if (!m_awaiting)
        return fail("a window appeared that no tile opened");
    // The window must be the clicked element's own: both programs title it with the symbol.
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(m_atomicNumber).record;
    if (window->windowTitle() != QString::fromUtf8(record.symbol))
        return fail("the window that appeared is not the clicked element's");
    m_awaiting = false;
    std::printf("open %d %d %lld\n", m_round, m_atomicNumber,
                static_cast<long long>(nanoseconds - m_clickedAt));
    EndLine();
    ++m_atomicNumber;
    QTimer::singleShot(kSettleMilliseconds, this, &ProbeRun::openNext);
}

void ProbeRun::startRounds()
{
    reportMemory("started");
    // Looked up now, so that no search falls inside a measured interval.
    for (int z = 1; z <= kElementCount; ++z) {
        m_tiles[z - 1] = m_tileOf(z);
        if (!m_tiles[z - 1])
            return fail("a tile is missing");
    }
    m_round = 1;
    m_atomicNumber = 1;
    openNext();
}

void ProbeRun::openNext()
{
    if (m_atomicNumber > kElementCount)
        return finishRound();
    m_awaiting = true;
    m_clickedAt = MonotonicNanoseconds();
    m_tiles[m_atomicNumber - 1]->click();
}

void ProbeRun::finishRound()
{
    const std::vector<QWidget *> open = openDetailWindows();
    if (open.size() != kElementCount)
        return fail("not every element's window is open");
    reportMemory("opened", m_round);
    for (QWidget *window : open)
        window->close();
    QTimer::singleShot(kIdleMilliseconds, this, &ProbeRun::checkClosed);
}

void ProbeRun::checkClosed()
{
    if (!openDetailWindows().empty())
        return fail("a window stayed open after it was closed");
    reportMemory("closed", m_round);
    if (m_round < kRounds) {
        ++m_round;
        m_atomicNumber = 1;
        openNext();
        return;
    }
    m_watchdog.stop();
    std::printf("done\n");
    EndLine();
    QCoreApplication::quit();
}

void ProbeRun::reportMemory(const char *moment, int round)
{
    const ResidentMemory memory = ReadResidentMemory();
    // The moments of a round carry its number: opened1, closed1, opened2, ...
    const std::string name = round > 0 ? moment + std::to_string(round) : std::string(moment);
    std::printf("memory %s %ld %ld\n", name.c_str(), memory.peakKiB, memory.currentKiB);
    EndLine();
}

void ProbeRun::fail(const char *what)
{
    m_watchdog.stop();
    std::printf("error %s (round %d, element %d)\n", what, m_round, m_atomicNumber);
    EndLine();
    QCoreApplication::exit(2);
}

std::vector<QWidget *> ProbeRun::openDetailWindows() const
{
    std::vector<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_main && window->isVisible())
            open.push_back(window);
    }
    return open;
}

} // namespace bench
