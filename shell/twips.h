#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

namespace shell {

/// Layouts are written in twips, 1/1440 inch: 15 twips make one device-independent pixel.
/// This is the one place where they turn into pixels; Qt scales those for the screen.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

constexpr QSize TwipsSize(int width, int height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

/// A font size in points, as pixels (a point is 20 twips).
constexpr int PointsToPixels(int points)
{
    return TwipsToPixels(points * 20);
}

/// A distance in twips from the layout's origin as pixels at `zoom` (1 for the layout's own
/// size): rounded to the nearest pixel. A whole number of pixels at 1 stays that number.
inline int ZoomedPixels(int twips, double zoom)
{
    return int(std::lround(twips * zoom / kTwipsPerPixel));
}

/// A rectangle in twips as pixels at `zoom`. Each of its edges is rounded on its own, so that
/// rectangles that meet or overlap in twips meet or overlap alike at every zoom.
inline QRect ZoomedTwipsRect(int left, int top, int width, int height, double zoom)
{
    const int x = ZoomedPixels(left, zoom);
    const int y = ZoomedPixels(top, zoom);
    return {x, y, ZoomedPixels(left + width, zoom) - x, ZoomedPixels(top + height, zoom) - y};
}

/// A size in twips, from the origin, as pixels at `zoom`.
inline QSize ZoomedTwipsSize(int width, int height, double zoom)
{
    return {ZoomedPixels(width, zoom), ZoomedPixels(height, zoom)};
}

} // namespace shell
