#pragma once

#include "catalogue/numeric_properties.h"

#include <optional>

namespace table_window {

/// Where each element's value of a property lies on the view's colour scale: from the lowest
/// value of all elements (0) to the highest (1), in even steps of the value or, where the
/// property's values span orders of magnitude, of its logarithm.
class PropertyScale
{
public:
    explicit PropertyScale(catalogue::Property property);

    catalogue::Property property() const { return m_property; }
    /// The atomic numbers of the elements with the lowest and the highest value.
    int lowest() const { return m_lowest; }
    int highest() const { return m_highest; }

    /// Element Z's place on the scale, from 0 to 1; nothing where it has no value.
    std::optional<double> position(int atomicNumber) const;

private:
    double spread(double value) const;

    catalogue::Property m_property;
    int m_lowest = 0;
    int m_highest = 0;
};

} // namespace table_window
