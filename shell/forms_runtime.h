#pragma once

#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace shell {

/// Exit status of a program ended by a runtime error.
inline constexpr int kRuntimeErrorExitStatus = 1;

/// Settings that must be made before the application object exists.
void PrepareRuntime();

/// The program's fixed look and behaviour: style, classic light palette, fonts, end rule.
void ConfigureApplication(QApplication &application);

/// Starts the program: creates the application, shows the start-up window that `createWindow`
/// makes, and runs the event loop until the last window has closed. Reads no command line.
/// Returns the exit status.
int RunProgram(const std::function<QWidget *()> &createWindow);

/// Shows `startupWindow` and runs the event loop until the last window has closed or a runtime
/// error has ended the program; then deletes every window left. Returns the exit status.
int RunStartupWindow(QWidget *startupWindow);

/// Deletes every top-level window that has no parent; the others go with their parents.
void DeleteAllWindows();

/// Tells the user about a failure in a modal message box, then ends the program with
/// kRuntimeErrorExitStatus and closes every window.
void ReportRuntimeError(const QString &message);

} // namespace shell
