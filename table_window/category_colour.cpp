/*
 * Copies a category's catalogue RGB into a QColor, fully opaque.
 */
#include "table_window/category_colour.h"

namespace table_window {

QColor CategoryColour(catalogue::ElementCategory category)
{
    const catalogue::Rgb &colour = catalogue::Category(category).colour;
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace table_window
