#pragma once

#include <optional>

namespace table_window {

/// The steps of 放大 and 缩小, as factors of the table's own size: 100 % to 300 %, and below
/// 100 % the steps for a screen smaller than the window, down to 67 %, where the captions'
/// lines still fit the tiles in any font. A screen smaller still shows the table as large as
/// it holds.
inline constexpr double kZoomSteps[] = {2.0 / 3, 0.75, 0.9, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};

/// The least step above `zoom`; none above the last.
std::optional<double> ZoomStepAbove(double zoom);

/// The greatest step not above `zoom`; none below the first.
std::optional<double> ZoomStepAtMost(double zoom);

/// The greatest step below `zoom` that is not below `lowest`; none where there is none.
std::optional<double> ZoomStepBelow(double zoom, double lowest);

} // namespace table_window
