#pragma once

// The relative-molecular-mass calculator, a tool window built on first use.
class QWidget;

namespace formula_calculator {

/// Creates a calculator window, not yet shown: a tool window that deletes itself when closed.
QWidget *CreateCalculatorWindow();

/// Opens the calculator, or brings it to the front if it is open, and activates it. A failure
/// raises shell::RuntimeError.
void ShowCalculator();

} // namespace formula_calculator
