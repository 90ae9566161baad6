#pragma once

#include "bench/frame_watch.h"
#include "catalogue/element_catalogue.h"

#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace bench {

/// What a probe measures: only the first frame of its main window (quick, for profilers), or
/// everything the harness reports.
enum class ProbeMode { StartOnly, Full };

/// `--start-only` or nothing.
ProbeMode ProbeModeFromArguments(int argc, char **argv);

/// The measurements made inside a probe process, the same for the program and the reference.
/// They are printed to standard output one per line, for the harness:
///   frame NS                      the main window's first frame, CLOCK_MONOTONIC
///   cpu NS                        the processor time used until then
///   memory MOMENT PEAK CURRENT    VmHWM and VmRSS in KiB, at started, opened1, closed1, ...
///   open ROUND Z NS               a tile's click() to the first frame of its window
///   done
/// The process ends after the last line: status 0, or 2 after a line "error WHAT".
class ProbeRun : public QObject
{
    Q_OBJECT

public:
    /// The tile of element Z in the main window.
    using TileLookup = std::function<QAbstractButton *(int atomicNumber)>;

    /// Starts watching; the caller then shows `mainWindow` and runs the event loop.
    ProbeRun(QWidget *mainWindow, TileLookup tileOf, ProbeMode mode, QObject *parent);

    static constexpr int kElementCount = catalogue::ElementCatalogue::kSize;
    static constexpr int kRounds = 2;

private:
    void onFirstFrame(QWidget *window, std::int64_t nanoseconds);
    void startRounds();
    void openNext();
    void finishRound();
    void checkClosed();
    void reportMemory(const char *moment, int round = 0);
    void fail(const char *what);
    std::vector<QWidget *> openDetailWindows() const;

    QWidget *m_main;
    TileLookup m_tileOf;
    ProbeMode m_mode;
    FrameWatch m_watch;
    QTimer m_watchdog;
    std::array<QAbstractButton *, kElementCount> m_tiles{};
    int m_round = 0;
    int m_atomicNumber = 0;     ///< the element whose window is awaited or opens next
    bool m_awaiting = false;    ///< a tile has been clicked and its window not yet framed
    std::int64_t m_clickedAt{}; ///< when that tile was clicked
};

} // namespace bench
