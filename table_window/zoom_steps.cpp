#include "table_window/zoom_steps.h"

#include <iterator>

namespace table_window {

namespace {
// A zoom that a window's size only approximates counts as the step it is nearest.
constexpr double kTolerance = 1e-3;
} // namespace

std::optional<double> ZoomStepAbove(double zoom)
{
    for (const double step : kZoomSteps) {
        if (step > zoom + kTolerance)
            return step;
    }
    return std::nullopt;
}

std::optional<double> ZoomStepAtMost(double zoom)
{
    return ZoomStepBelow(zoom + 2 * kTolerance, 0);
}

std::optional<double> ZoomStepBelow(double zoom, double lowest)
{
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
        if (*step < zoom - kTolerance)
            return *step >= lowest - kTolerance ? std::optional<double>(*step) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace table_window
