#pragma once

#include "catalogue/element_catalogue.h"

namespace catalogue::detail {

/// Compiled from the record files in elements/ by the catalogue compiler.
extern const std::array<CatalogueEntry, ElementCatalogue::kSize> kCatalogueEntries;

} // namespace catalogue::detail
