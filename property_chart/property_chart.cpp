#include "property_chart/property_chart.h"

#include "property_chart/chart_window_factory.h"
#include "shell/standard_error.h"
#include "shell/tool_window.h"
#include "shell/window_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

namespace property_chart {

namespace {

const QString kTitle = QStringLiteral("性质曲线图");
// New windows step down and right from the window they open beside, as far as this many steps.
constexpr int kCascadeSteps = 8;
constexpr int kCascadeStep = 24;

// The module stands where the build and the installation put it, at the same place relative
// to the program (CMakeLists.txt).
ChartWindowFactory *LoadedModule()
{
    static ChartWindowFactory *module = nullptr;
    if (!module) {
        QPluginLoader loader(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(PERIODIC_TABLE_CHART_MODULE)));
        module = qobject_cast<ChartWindowFactory *>(loader.instance());
        if (!module)
            shell::SayOnStandardError(loader.errorString());
    }
    return module;
}

} // namespace

QWidget *BuildPropertyChartWindow()
{
    ChartWindowFactory *module = LoadedModule();
    if (!module)
        return nullptr;
    QWidget *window = module->CreateWindow();
    shell::PrepareToolWindow(window);
    return window;
}

void ShowPropertyChart(shell::WindowFactory &factory, QWidget *near)
{
    static int opened = 0;
    QWidget *window = shell::CreateWindow(factory, BuildPropertyChartWindow, kTitle);
    if (!window)
        return;
    if (near) {
        const int step = kCascadeStep * (opened++ % kCascadeSteps + 1);
        window->move(near->frameGeometry().topLeft() + QPoint(step, step));
    }
    shell::ShowWindow(factory, window, kTitle);
}

} // namespace property_chart
