// The program as its own entry starts it, through shell::RunProgram, with a ProbeRun watching.
#include "bench/probe_run.h"
#include "shell/forms_runtime.h"
#include "table_window/element_tile.h"
#include "table_window/table_window.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    const bench::ProbeMode mode = bench::ProbeModeFromArguments(argc, argv);
    return shell::RunProgram([mode] {
        QWidget *window = table_window::CreateForm1();
        // Each call scans every `ElementTile` child; `ProbeRun` calls it once per element, before
        // any measured interval.
        const auto tileOf = [window](int atomicNumber) -> QAbstractButton * {
            for (auto *tile : window->findChildren<table_window::ElementTile *>()) {
                if (tile->atomicNumber() == atomicNumber)
                    return tile;
            }
            return nullptr;
        };
        // Parented to the application so it lives as long as the event loop, and created before
        // the window is handed back to `RunProgram`.
        new bench::ProbeRun(window, tileOf, mode, QCoreApplication::instance());
        return window;
    });
}
