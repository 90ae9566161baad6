#pragma once

#include "catalogue/state_of_matter.h"

#include <QColor>

#include <span>

namespace table_window {

/// The stops of the colour scale of the property views, evenly spaced from its low end (0) to
/// its high end (1): viridis, perceptually uniform, from dark violet to yellow, legible to
/// colour-blind readers and in grey.
std::span<const QColor> ScaleStops();

/// The colour of the scale at `position`, from 0 to 1 (clamped), between its stops.
QColor ScaleColour(double position);

/// The face of a tile without a value in a property view, and of an element whose state is
/// unknown: a neutral grey that is on no scale.
inline constexpr QColor kNoValueColour{187, 187, 187};

/// The face of a tile of that state in the view 物态. The four differ in hue and in lightness, so
/// that they are told apart with any colour vision.
QColor StateColour(catalogue::StateOfMatter state);

/// The contrast ratio of two colours, from 1 to 21, as the accessibility guidelines for the web
/// define it.
double ContrastRatio(const QColor &a, const QColor &b);

/// Black or white, whichever stands out more on `face`: at least 4.5:1 on any face.
QColor LegibleTextOn(const QColor &face);

} // namespace table_window
