#pragma once

#include <QRect>
#include <QSize>
#include <QtNumeric>

namespace shell {

/// Layouts are written in twips, 1/1440 inch: 15 twips make one device-independent pixel.
/// This is the one place where they turn into pixels; Qt scales those for the screen.
inline constexpr int kTwipsPerPixel = 15;

/// Twips as whole pixels at a zoom (1.0 = 100 %), the nearest: every layout is in whole pixels
/// at 100 %, and stays exactly as it is there.
constexpr int TwipsToPixels(int twips, qreal zoom = 1.0)
{
    return qRound(twips * zoom / kTwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height, qreal zoom = 1.0)
{
    return {TwipsToPixels(left, zoom), TwipsToPixels(top, zoom), TwipsToPixels(width, zoom),
            TwipsToPixels(height, zoom)};
}

constexpr QSize TwipsSize(int width, int height, qreal zoom = 1.0)
{
    return {TwipsToPixels(width, zoom), TwipsToPixels(height, zoom)};
}

/// A font size in points, as pixels at a zoom (a point is 20 twips).
constexpr int PointsToPixels(int points, qreal zoom = 1.0)
{
    return TwipsToPixels(points * 20, zoom);
}

/// A rectangle in twips as pixels at a zoom, each of its edges rounded on its own (TwipsRect
/// rounds its size): rectangles that meet or overlap in twips meet or overlap alike at every
/// zoom, with no gap between them.
constexpr QRect TwipsRectByEdges(int left, int top, int width, int height, qreal zoom)
{
    const int x = TwipsToPixels(left, zoom);
    const int y = TwipsToPixels(top, zoom);
    return {x, y, TwipsToPixels(left + width, zoom) - x, TwipsToPixels(top + height, zoom) - y};
}

/// The same of a rectangle given in twips.
constexpr QRect TwipsRectByEdges(const QRect &twips, qreal zoom)
{
    return TwipsRectByEdges(twips.x(), twips.y(), twips.width(), twips.height(), zoom);
}

} // namespace shell
