/*
 * Lists the table's colourings and gives each its menu text and object name. The two fixed kinds
 * are answered in a switch; each Property falls through to the catalogue's name or to
 * kPropertyControlNames, indexed by the property's value.
 */
#include "table_window/colouring.h"

#include <array>

namespace table_window {

namespace {

using catalogue::Property;

// Indexed by Property.
constexpr std::array<const char *, catalogue::kPropertyCount> kPropertyControlNames = {
    "colourByRelativeAtomicMass", "colourByDensity",       "colourByMeltingPoint",
    "colourByBoilingPoint",       "colourByAtomicRadius",  "colourByElectronegativity",
    "colourByIonisationEnergy",   "colourByDiscoveryYear",
};

} // namespace

// The two fixed colourings come first, then one per entry of kProperties in that order, and the
// menu is built in this same order.
std::vector<Colouring> AllColourings()
{
    std::vector<Colouring> colourings{{Colouring::Kind::Category},
                                      {Colouring::Kind::StateOfMatter}};
    for (const Property property : catalogue::kProperties)
        colourings.push_back({Colouring::Kind::Property, property});
    return colourings;
}

QString ColouringName(const Colouring &colouring)
{
    switch (colouring.kind) {
    case Colouring::Kind::Category:
        return QStringLiteral("元素类别");
    case Colouring::Kind::StateOfMatter:
        return QStringLiteral("物态");
    case Colouring::Kind::Property:
        // Leaves the switch, so that a property's text comes from the catalogue instead.
        break;
    }
    const std::string_view name = catalogue::PropertyName(colouring.property);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString ColouringControlName(const Colouring &colouring)
{
    switch (colouring.kind) {
    case Colouring::Kind::Category:
        return QStringLiteral("colourByCategory");
    case Colouring::Kind::StateOfMatter:
        return QStringLiteral("colourByState");
    case Colouring::Kind::Property:
        break;
    }
    // The property's value is the index, so kPropertyControlNames must keep the Property enum's
    // order and its kPropertyCount entries.
    return QString::fromLatin1(kPropertyControlNames[static_cast<std::size_t>(colouring.property)]);
}

} // namespace table_window
