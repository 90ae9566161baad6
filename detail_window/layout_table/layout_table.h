#pragma once

#include "detail_window/detail_window_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace detail_window::layout_table {

/// One row of layouts.txt: an element's window layout, and whether the window design fixes it
/// (the layout tool then leaves it as it stands while the text fits).
struct LayoutRow
{
    int atomicNumber = 0;
    std::string symbol;
    DetailWindowLayout layout{};
    bool fixed = false;
};

/// Reads the rows of a layout table; on a fault returns nothing and sets `error` to
/// "line N: what is wrong". Checks each row on its own: every value a whole number of pixels
/// (a multiple of 15 twips), sizes above 0, rows in rising order of atomic number.
std::optional<std::vector<LayoutRow>> ParseLayoutTable(std::string_view text, std::string &error);

/// The table as layouts.txt holds it: `header` (comment lines, kept as they are), then one
/// aligned row per element.
std::string FormatLayoutTable(std::string_view header, const std::vector<LayoutRow> &rows);

/// The comment lines at the top of a layout table.
std::string_view LayoutTableHeader(std::string_view text);

} // namespace detail_window::layout_table
