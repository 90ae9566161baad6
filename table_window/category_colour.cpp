#include "table_window/category_colour.h"

#include <array>

namespace table_window {

namespace {

// Indexed by ElementCategory, in legend order.
constexpr std::array<QColor, catalogue::kCategoryCount> kColours = {
    QColor(255, 0, 0),     // MainGroupMetal: red
    QColor(0, 255, 0),     // AlkaliMetal: green
    QColor(0, 0, 255),     // AlkalineEarthMetal: blue
    QColor(255, 255, 0),   // Nonmetal: yellow
    QColor(192, 0, 192),   // TransitionMetal: purple
    QColor(255, 255, 255), // Halogen: white
    QColor(192, 255, 255), // NobleGas: pale cyan
    QColor(255, 224, 192), // Lanthanide: pale orange
    QColor(255, 192, 192), // Actinide: pale pink
};

} // namespace

QColor CategoryColour(catalogue::ElementCategory category)
{
    return kColours[static_cast<int>(category)];
}

} // namespace table_window
