#pragma once

// 性质曲线图: a numeric property of the elements plotted against atomic number. The chart code
// lives in a module of its own, loaded on first use, so that Qt Charts costs nothing at start.
class QWidget;

namespace shell {
class WindowFactory;
}

namespace property_chart {

/// Builds a new chart window, closed, loading the chart module if it is not loaded yet: a tool
/// window that deletes itself when closed. Null where the module cannot be loaded; standard
/// error then says why.
QWidget *BuildPropertyChartWindow();

/// Opens a new chart window through `factory`, beside `near` (or where the system puts it, when
/// null), and activates it; several may be open at once. Where it cannot be made or shown, the
/// user is told and the program ends.
void ShowPropertyChart(shell::WindowFactory &factory, QWidget *near = nullptr);

} // namespace property_chart
