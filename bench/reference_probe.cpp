// The bare Qt program of the same shape, watched by a ProbeRun as the program is.
#include "bench/probe_run.h"
#include "bench/reference_window.h"
#include "shell/fonts.h"
#include "shell/forms_runtime.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char **argv)
{
    const bench::ProbeMode mode = bench::ProbeModeFromArguments(argc, argv);

    int qtArgc = 1;
    char name[] = "reference";
    char *qtArgv[] = {name, nullptr};
    QApplication application(qtArgc, qtArgv);
    // The program's default font, so that both lay out the same glyphs.
    shell::InstallFontSubstitutes();
    QApplication::setFont(bench::BareFont(shell::DefaultFont()));

    auto *window = new bench::ReferenceWindow;
    new bench::ProbeRun(
        window, [window](int atomicNumber) { return window->tile(atomicNumber); }, mode,
        &application);
    window->show();
    const int status = QApplication::exec();
    shell::DeleteAllWindows();
    return status;
}
