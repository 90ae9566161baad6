#pragma once

#include <QtPlugin>

class QWidget;

namespace property_chart {

/// What the chart module offers the program: its windows.
class ChartWindowFactory
{
public:
    virtual ~ChartWindowFactory() = default;
    /// A new chart window, not yet shown, without parent.
    virtual QWidget *CreateWindow() = 0;
};

} // namespace property_chart

#define PropertyChartWindowFactory_iid "org.zelvo.PeriodicTable.ChartWindowFactory/1"
Q_DECLARE_INTERFACE(property_chart::ChartWindowFactory, PropertyChartWindowFactory_iid)
