// The chart module: the one object the program loads from it makes the chart windows.
#include "property_chart/chart_window_factory.h"
#include "property_chart/property_chart_window.h"

#include <QObject>

namespace property_chart {

class ChartModule : public QObject, public ChartWindowFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PropertyChartWindowFactory_iid)
    Q_INTERFACES(property_chart::ChartWindowFactory)

public:
    QWidget *CreateWindow() override { return new PropertyChartWindow; }
};

} // namespace property_chart

#include "chart_module.moc"
