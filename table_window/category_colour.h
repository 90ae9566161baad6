#pragma once

#include "catalogue/element_catalogue.h"

#include <QColor>

namespace table_window {

/// The fixed colour of a category, shared by its tiles and its legend swatch.
QColor CategoryColour(catalogue::ElementCategory category);

} // namespace table_window
