#pragma once

namespace shell {

/// Drops each of QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI that would not show
/// the windows at between a quarter and eight times their size, with one line on standard
/// error for each: Qt would crash, never show a window or make one of gigabytes with it. Call
/// before the application object exists.
void IgnoreUnusableScaleSettings();

} // namespace shell
