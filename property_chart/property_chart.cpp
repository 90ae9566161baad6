#include "property_chart/property_chart.h"

#include "property_chart/chart_window_factory.h"
#include "shell/forms_runtime.h"
#include "shell/tool_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

namespace property_chart {

namespace {

const QString kWindowTitle = QStringLiteral("性质曲线图");
// New windows step down and right from one another, as far as this many steps.
constexpr int kCascadeSteps = 8;
constexpr int kCascadeStep = 24;

// The module stands where the build and the installation put it, at the same place relative
// to the program (CMakeLists.txt).
ChartWindowFactory *Factory()
{
    static ChartWindowFactory *factory = nullptr;
    if (!factory) {
        QPluginLoader loader(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(PERIODIC_TABLE_CHART_MODULE)));
        factory = qobject_cast<ChartWindowFactory *>(loader.instance());
        if (!factory)
            throw shell::RuntimeError(
                QStringLiteral("无法载入%1模块：%2").arg(kWindowTitle, loader.errorString()));
    }
    return factory;
}

} // namespace

QWidget *CreatePropertyChartWindow()
{
    auto *window = qobject_cast<QWidget *>(
        shell::CreateWindowObject([] { return Factory()->CreateWindow(); }, kWindowTitle));
    shell::PrepareToolWindow(window);
    return window;
}

void ShowPropertyChart(QWidget *near)
{
    static int opened = 0;
    QWidget *window = CreatePropertyChartWindow();
    if (near) {
        const int step = kCascadeStep * (opened++ % kCascadeSteps + 1);
        window->move(near->frameGeometry().topLeft() + QPoint(step, step));
    }
    try {
        shell::ShowModeless(window, kWindowTitle);
    } catch (...) {
        delete window; // a window that never showed is not left behind
        throw;
    }
}

} // namespace property_chart
