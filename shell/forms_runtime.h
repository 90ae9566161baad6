#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QAbstractButton;
class QApplication;
class QObject;
class QWidget;

namespace shell {

/// Exit status of a program ended by a runtime error.
inline constexpr int kRuntimeErrorExitStatus = 1;

/// A failed step of the program (creating or showing a window): reported to the user, after
/// which the program ends.
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// The steps that may fail, as a test can ask them to.
enum class RuntimeOperation { CreateWindowObject, ShowWindow };

/// Test seam: while set, every call of that operation fails as if the system refused it.
void SetFailingOperation(std::optional<RuntimeOperation> operation);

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

/// Creates a window object through `create`; throws RuntimeError naming `what` on failure.
QObject *CreateWindowObject(const std::function<QObject *()> &create, const QString &what);

/// Shows a top-level window modeless and without owner, brings it to the front and makes it
/// the active window; throws RuntimeError naming `what` on failure.
void ShowModeless(QWidget *window, const QString &what);

/// Calls `handler` on each click of `button`; a RuntimeError in it ends the program after the
/// user has been told.
void DeliverClicks(QAbstractButton *button, std::function<void()> handler);

/// Tells the user about a failure in a modal message box, then ends the program with
/// kRuntimeErrorExitStatus and closes every window.
void ReportRuntimeError(const QString &message);

} // namespace shell
