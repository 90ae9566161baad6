/*
 * Finds the elements holding the lowest and highest value of one property among all atomic numbers
 * in the catalogue. It then places any element's value on 0 to 1 between those two, taking the
 * logarithm first where the property's scale kind is logarithmic.
 */
#include "table_window/property_scale.h"

#include "catalogue/element_catalogue.h"

#include <cmath>

namespace table_window {

PropertyScale::PropertyScale(catalogue::Property property) : m_property(property)
{
    using catalogue::ElementCatalogue;
    for (int z = ElementCatalogue::kFirstAtomicNumber; z <= ElementCatalogue::kLastAtomicNumber;
         ++z) {
        const auto value = catalogue::ScaleValue(z, property);
        if (!value)
            continue;
        // An m_lowest or m_highest of 0 means no element has been found yet; the comparisons are
        // strict, so on a tie the lower atomic number is kept.
        if (m_lowest == 0 || *value < *catalogue::ScaleValue(m_lowest, property))
            m_lowest = z;
        if (m_highest == 0 || *value > *catalogue::ScaleValue(m_highest, property))
            m_highest = z;
    }
}

double PropertyScale::spread(double value) const
{
    return catalogue::PropertyScaleKind(m_property) == catalogue::ScaleKind::Logarithmic
               ? std::log(value)
               : value;
}

std::optional<double> PropertyScale::position(int atomicNumber) const
{
    const auto value = catalogue::ScaleValue(atomicNumber, m_property);
    if (!value)
        return std::nullopt;
    const double low = spread(*catalogue::ScaleValue(m_lowest, m_property));
    const double high = spread(*catalogue::ScaleValue(m_highest, m_property));
    // If the spread lowest and highest coincide, every element sits at 0 instead of dividing by
    // zero. On a linear scale with lowest 2 and highest 10, a value of 4 gives (4 - 2) / 8 = 0.25.
    return high > low ? (spread(*value) - low) / (high - low) : 0.0;
}

} // namespace table_window
