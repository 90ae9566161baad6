#pragma once

#include "catalogue/element_catalogue.h"
#include "catalogue/numeric_properties.h"

namespace catalogue::detail {

/// Compiled from the record files in elements/ by the catalogue compiler.
extern const std::array<CatalogueEntry, ElementCatalogue::kSize> kCatalogueEntries;

/// An element's numeric values, indexed by Property, turned into numbers by the compiler from
/// its record and from the files in properties/.
struct ElementNumbers
{
    std::array<std::optional<PropertyValue>, kPropertyCount> values;
    double examPaperMass;
};

/// Compiled beside the entries, the numbers of Z at index Z - 1.
extern const std::array<ElementNumbers, ElementCatalogue::kSize> kElementNumbers;

} // namespace catalogue::detail
