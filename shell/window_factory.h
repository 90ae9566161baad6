#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace shell {

/// Makes the program's top-level windows and shows them. The program uses this one, which asks
/// Qt; a test hands in one whose steps fail, to see the failure reported.
class WindowFactory
{
public:
    virtual ~WindowFactory();

    /// The window `build` makes, or null where no window can be made.
    virtual QWidget *create(const std::function<QWidget *()> &build);

    /// Shows `window` modeless and without owner, restored if minimised, in front of the others
    /// and active. False where it cannot be shown.
    virtual bool show(QWidget *window);
};

/// Makes a window through `factory`; where that fails, tells the user that the window `what`
/// could not be created and ends the program (ReportRuntimeError). Returns the window or null.
QWidget *CreateWindow(WindowFactory &factory, const std::function<QWidget *()> &build,
                      const QString &what);

/// Shows `window` through `factory`; where that fails, deletes a window that never showed, tells
/// the user that `what` could not be shown and ends the program. Returns whether it shows.
bool ShowWindow(WindowFactory &factory, QWidget *window, const QString &what);

} // namespace shell
