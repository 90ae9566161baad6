#include "table_window/view_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace table_window {

namespace {

// Nine samples of viridis; between them the scale is interpolated.
constexpr std::array<QColor, 9> kViridis = {{
    {0x44, 0x01, 0x54},
    {0x47, 0x2d, 0x7b},
    {0x3b, 0x52, 0x8b},
    {0x2c, 0x72, 0x8e},
    {0x21, 0x91, 0x8c},
    {0x28, 0xae, 0x80},
    {0x5e, 0xc9, 0x62},
    {0xad, 0xdc, 0x30},
    {0xfd, 0xe7, 0x25},
}};

// From a palette made for colour-blind readers: blue, vermilion and yellow, with a grey; under
// simulated protanopia, deuteranopia and tritanopia every two still lie far apart.
// Indexed by StateOfMatter.
constexpr std::array<QColor, 4> kStateColours = {{
    {0x00, 0x72, 0xb2}, // solid
    {0xd5, 0x5e, 0x00}, // liquid
    {0xf0, 0xe4, 0x42}, // gas
    kNoValueColour,     // unknown
}};

double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

int Between(int from, int to, double share)
{
    return int(std::lround(from + (to - from) * share));
}

} // namespace

std::span<const QColor> ScaleStops()
{
    return kViridis;
}

QColor ScaleColour(double position)
{
    const double scaled = std::clamp(position, 0.0, 1.0) * (kViridis.size() - 1);
    const auto below = std::min(static_cast<std::size_t>(scaled), kViridis.size() - 2);
    const double share = scaled - double(below);
    const QColor &from = kViridis[below];
    const QColor &to = kViridis[below + 1];
    return QColor(Between(from.red(), to.red(), share), Between(from.green(), to.green(), share),
                  Between(from.blue(), to.blue(), share));
}

QColor StateColour(catalogue::StateOfMatter state)
{
    return kStateColours[static_cast<std::size_t>(state)];
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor LegibleTextOn(const QColor &face)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(face, black) >= ContrastRatio(face, white) ? black : white;
}

} // namespace table_window
