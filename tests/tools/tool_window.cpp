// Starts the program with one of its tool windows as the start-up window, so that an end-to-end
// test can drive it before a menu reaches it: `tool-window calculator` or `tool-window chart`.
#include "formula_calculator/formula_calculator.h"
#include "property_chart/property_chart.h"
#include "shell/forms_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char **argv)
{
    const std::string_view which = argc == 2 ? argv[1] : "";
    if (which != "calculator" && which != "chart") {
        std::fputs("usage: tool-window calculator|chart\n", stderr);
        return 2;
    }
    return shell::RunProgram([which] {
        QWidget *window = which == "calculator" ? formula_calculator::BuildCalculatorWindow()
                                                : property_chart::BuildPropertyChartWindow();
        if (!window)
            std::exit(1); // the chart module could not be loaded; standard error says why
        return window;
    });
}
