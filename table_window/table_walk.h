#pragma once

#include <optional>

namespace table_window {

/// A step of the keyboard over the table: along a row, along a column, or to a row's end.
enum class TableMove { Left, Right, Up, Down, RowStart, RowEnd };

/// The step an arrow key, Home or End makes; none for any other key.
std::optional<TableMove> TableMoveForKey(int key);

/// The button a step reaches over the table as it looks, as its place in the tab order
/// (ButtonsInTabOrder). The walk knows the element tiles and the two placeholders on a grid of
/// the seven periods and, below them, the two series rows, whose places 0 to 14 stand under
/// columns 3 to 17. Left and Right go to the next button along the row, Up and Down to the next
/// one in the column, skipping empty cells; RowStart and RowEnd go to the row's first and last
/// button. None where the step leads off the table or `slot` is not on it (a legend swatch).
std::optional<int> WalkTable(int slot, TableMove move);

} // namespace table_window
