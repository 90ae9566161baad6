#include "shell/window_factory.h"

#include "shell/forms_runtime.h"

#include <QWidget>
#include <QWindow>

namespace shell {

WindowFactory::~WindowFactory() = default;

QWidget *WindowFactory::create(const std::function<QWidget *()> &build)
{
    return build();
}

bool WindowFactory::show(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // Qt reports no failure of its own: a window shows once the platform has made it one.
    return window->isVisible() && window->windowHandle() && window->windowHandle()->handle();
}

QWidget *CreateWindow(WindowFactory &factory, const std::function<QWidget *()> &build,
                      const QString &what)
{
    QWidget *window = factory.create(build);
    if (!window)
        ReportRuntimeError(QStringLiteral("无法创建窗口“%1”。").arg(what));
    return window;
}

bool ShowWindow(WindowFactory &factory, QWidget *window, const QString &what)
{
    if (factory.show(window))
        return true;
    if (!window->isVisible())
        delete window; // a window that never showed is not left behind
    ReportRuntimeError(QStringLiteral("无法显示窗口“%1”。").arg(what));
    return false;
}

} // namespace shell
