#pragma once

#include "catalogue/numeric_properties.h"

#include <QString>

#include <vector>

namespace table_window {

/// How the table colours its tiles (查看 → 着色方式): by category, as it always has; by the state
/// of matter at a temperature; or on a colour scale of one numeric property.
struct Colouring
{
    enum class Kind { Category, StateOfMatter, Property };

    Kind kind = Kind::Category;
    catalogue::Property property = catalogue::Property::RelativeAtomicMass; ///< for Kind::Property

    bool operator==(const Colouring &) const = default;
};

/// Every colouring in the order of the menu: 元素类别, 物态, then the properties in the
/// catalogue's order.
std::vector<Colouring> AllColourings();

/// What the menu calls it: "元素类别", "物态", "熔点".
QString ColouringName(const Colouring &colouring);

/// The stable name of its menu item: "colourByCategory", "colourByState", "colourByMeltingPoint".
QString ColouringControlName(const Colouring &colouring);

} // namespace table_window
