#pragma once

// 性质曲线图: a numeric property of the elements plotted against atomic number. The chart code
// lives in a module of its own, loaded on first use, so that Qt Charts costs nothing at start.
class QWidget;

namespace property_chart {

/// Creates a new chart window, not yet shown, loading the chart module if it is not loaded yet:
/// a tool window that deletes itself when closed. A failure raises shell::RuntimeError.
QWidget *CreatePropertyChartWindow();

/// Opens a new chart window beside `near` (or where the system puts it, when null) and activates
/// it; several may be open at once. A failure raises shell::RuntimeError.
void ShowPropertyChart(QWidget *near = nullptr);

} // namespace property_chart
