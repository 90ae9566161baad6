#include "formula_calculator/formula_calculator.h"

#include "formula_calculator/calculator_window.h"
#include "shell/forms_runtime.h"

#include <QPointer>

namespace formula_calculator {

namespace {

// The one calculator window while it is open.
QPointer<QWidget> g_window;

} // namespace

QWidget *CreateCalculatorWindow()
{
    return qobject_cast<QWidget *>(shell::CreateWindowObject([] { return new CalculatorWindow; },
                                                             QStringLiteral("相对分子质量计算器")));
}

void ShowCalculator()
{
    if (!g_window)
        g_window = CreateCalculatorWindow();
    shell::ShowModeless(g_window, g_window->windowTitle());
}

} // namespace formula_calculator
