#pragma once

#include <QColor>
#include <QRect>

class QImage;

namespace test_support {

/// What a reader gets of text drawn on a face of one colour.
struct TextPixels
{
    int count = 0;             ///< the pixels that are not the face colour
    double inTextColour = 0;   ///< the share of them that are exactly the text colour
    double medianCoverage = 0; ///< how far the median one lies from the face to the text colour
    double strokeContrast = 0; ///< the contrast of the median one against the face (WCAG)
};

/// Measures the text pixels of `image`: every pixel that is not `face` counts as text.
TextPixels MeasureTextPixels(const QImage &image, const QColor &face, const QColor &text);

/// The smallest rectangle that holds every pixel of `image` that is not `face`, in the image's
/// own pixels; an empty one when there is none.
QRect TextBounds(const QImage &image, const QColor &face);

/// The contrast ratio of two colours by their relative luminance, 1 to 21 (WCAG 2).
double ContrastRatio(const QColor &a, const QColor &b);

} // namespace test_support
