/*
 * Measures how text drawn on a one-colour face reads, pixel by pixel. Any pixel that differs from
 * the face counts as text. MeasureTextPixels takes the share of pixels in the exact text colour
 * and picks the median pixel by Coverage, its position between face and text colour. It then rates
 * that pixel's contrast against the face through the WCAG luminance formulas in RelativeLuminance
 * and ContrastRatio.
 */
#include "support/text_pixels.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace test_support {

namespace {

double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        // sRGB channels are linearised first; a channel of 0.5 gives about 0.214.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// 0 for the face colour, 1 for the text colour, over the channels in which the two differ.
double Coverage(const QColor &pixel, const QColor &face, const QColor &text)
{
    double sum = 0;
    int channels = 0;
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
        const int span = (text.*channel)() - (face.*channel)();
        if (span != 0) {
            // With a white face and black text each span is -255, so a channel of 128 lies (128 −
            // 255) / −255 ≈ 0.498 of the way to the text colour.
            sum += double((pixel.*channel)() - (face.*channel)()) / span;
            ++channels;
        }
    }
    // When face and text share every channel, no channel counts and the coverage is 0.
    return channels ? sum / channels : 0;
}

} // namespace

QRect TextBounds(const QImage &image, const QColor &face)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != face)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour's luminance goes on top, so the order of the arguments does not matter;
    // white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextPixels MeasureTextPixels(const QImage &image, const QColor &face, const QColor &text)
{
    std::vector<QColor> pixels;
    int inTextColour = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.rgb() == face.rgb())
                continue;
            pixels.push_back(pixel);
            inTextColour += pixel.rgb() == text.rgb();
        }
    }
    TextPixels measured;
    measured.count = int(pixels.size());
    if (pixels.empty())
        return measured;
    // For an even count the upper of the two middle pixels is taken, e.g. index 2 of 4.
    const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(), [&](const QColor &a, const QColor &b) {
        return Coverage(a, face, text) < Coverage(b, face, text);
    });
    measured.inTextColour = double(inTextColour) / measured.count;
    measured.medianCoverage = Coverage(*middle, face, text);
    measured.strokeContrast = ContrastRatio(*middle, face);
    return measured;
}

} // namespace test_support
