/*
 * Keeps at most one calculator window at a time. g_window is a QPointer, so it turns null once the
 * window is destroyed, and ShowCalculator then builds a new one through the factory before showing
 * it.
 */
#include "formula_calculator/formula_calculator.h"

#include "formula_calculator/calculator_window.h"
#include "shell/window_factory.h"

#include <QPointer>

namespace formula_calculator {

namespace {

const QString kTitle = QStringLiteral("相对分子质量计算器");

// The one calculator window while it is open.
QPointer<QWidget> g_window;

} // namespace

QWidget *BuildCalculatorWindow()
{
    return new CalculatorWindow;
}

void ShowCalculator(shell::WindowFactory &factory)
{
    if (!g_window)
        g_window = shell::CreateWindow(factory, BuildCalculatorWindow, kTitle);
    if (g_window)
        shell::ShowWindow(factory, g_window, kTitle);
}

} // namespace formula_calculator
