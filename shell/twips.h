#pragma once

#include <QRect>
#include <QSize>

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

} // namespace shell
