#pragma once

#include <memory>

class QApplication;

namespace shell {

/// Opens /dev/null on any of the standard descriptors 0 to 2 that is closed, so that nothing
/// the program or Qt opens later takes their place: a display connection opened on descriptor
/// 2 would otherwise receive every warning. Call first of all.
void OpenClosedStandardStreams();

/// Creates the application object. Where it cannot start, the program ends with status 1
/// instead of Qt's abort: after one line on standard error that names the display when Qt
/// could not connect to it, or the platform when that yields no screen; otherwise after Qt's
/// own lines that say why and one line that names the platform. Messages that Qt gives while
/// the application starts are passed on once it has.
std::unique_ptr<QApplication> StartApplication(int &argc, char **argv);

/// Exit status of a program that could not reach its display.
inline constexpr int kNoDisplayExitStatus = 1;

} // namespace shell
