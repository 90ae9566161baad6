#pragma once

namespace detail_window {

/// The fixed geometry of an element's window, in twips of its client area.
struct DetailWindowLayout
{
    int clientWidth;
    int clientHeight;
    int labelLeft;
    int labelTop;
    int labelWidth;
    int labelHeight;
};

/// The layout of element Z's window (Z 1 to 118), from layouts.txt.
const DetailWindowLayout &LayoutByAtomicNumber(int atomicNumber);

/// Lines of a detail text are this far apart, whatever the font's own line spacing.
inline constexpr int kLinePitchTwips = 180;

} // namespace detail_window
