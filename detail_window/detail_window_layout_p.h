#pragma once

#include "catalogue/element_catalogue.h"
#include "detail_window/detail_window_layout.h"

#include <array>

namespace detail_window::detail {

/// Compiled from layouts.txt by the layout compiler, the layout of element Z at index Z - 1.
extern const std::array<DetailWindowLayout, catalogue::ElementCatalogue::kSize> kLayouts;

} // namespace detail_window::detail
