#pragma once

// The relative-molecular-mass calculator, a tool window built on first use.
class QWidget;

namespace shell {
class WindowFactory;
}

namespace formula_calculator {

/// Builds a calculator window, closed: a tool window that deletes itself when closed.
QWidget *BuildCalculatorWindow();

/// Opens the calculator through `factory`, or brings the open one to the front, and activates
/// it. Where it cannot be made or shown, the user is told and the program ends.
void ShowCalculator(shell::WindowFactory &factory);

} // namespace formula_calculator
