/*
 * Turns the arrow keys, Home and End into moves and carries them out on a grid built once from the
 * tab order. The grid has nine rows of nineteen columns, and each cell holds the tab-order place
 * of the button there, or -1. A move starts at the cell of the focused place and steps until it
 * meets a filled cell or leaves the grid. Legend swatches get no cell, so no move starts from
 * them.
 */
#include "table_window/table_walk.h"

#include "catalogue/element_catalogue.h"
#include "table_window/form1_layout.h"

#include <Qt>

#include <array>
#include <vector>

namespace table_window {

namespace {

using Area = catalogue::TablePosition::Area;

// The seven periods, then the lanthanide and the actinide row.
constexpr int kLanthanideRow = 7;
constexpr int kActinideRow = 8;
constexpr int kRows = 9;
// Columns 1 to 18; column 0 stays empty.
constexpr int kColumns = 19;
// The series rows start under column 3, where their placeholders stand.
constexpr int kSeriesFirstColumn = 3;

struct Cell
{
    int row;
    int column;
};

// Periods 1 to 7 become rows 0 to 6 at their own column. Series places are shifted by 3, so
// lanthanide place 0 is row 7, column 3, and place 14 is column 17.
Cell CellOf(const catalogue::TablePosition &position)
{
    switch (position.area) {
    case Area::MainGrid:
        return {position.period - 1, position.column};
    case Area::LanthanideRow:
        return {kLanthanideRow, kSeriesFirstColumn + position.place};
    case Area::ActinideRow:
        return {kActinideRow, kSeriesFirstColumn + position.place};
    }
    // Any area the switch does not name falls back to row 0, column 0.
    return {};
}

// The buttons of the walk by cell, as places in the tab order, and the cell of each place.
class Grid
{
public:
    Grid()
    {
        for (auto &row : m_slots)
            row.fill(-1);
        const std::vector<ButtonSlot> &buttons = ButtonsInTabOrder();
        m_cells.resize(buttons.size());
        for (int slot = 0; slot < int(buttons.size()); ++slot) {
            const ButtonSlot &button = buttons[slot];
            if (button.kind == ButtonSlot::Kind::Swatch)
                continue;
            const Cell cell = CellOf(
                button.kind == ButtonSlot::Kind::Element
                    ? catalogue::ElementCatalogue::EntryByAtomicNumber(button.atomicNumber).position
                    : button.placeholder->position);
            m_slots[cell.row][cell.column] = slot;
            m_cells[slot] = cell;
        }
    }

    std::optional<int> walk(int slot, TableMove move) const
    {
        // A negative place, a place past the list, or a swatch's place (which has no cell) gives
        // nothing.
        if (slot < 0 || slot >= int(m_cells.size()) || !m_cells[slot])
            return std::nullopt;
        const Cell from = *m_cells[slot];
        switch (move) {
        case TableMove::Left:
            return firstFilled(from, 0, -1);
        case TableMove::Right:
            return firstFilled(from, 0, 1);
        case TableMove::Up:
            return firstFilled(from, -1, 0);
        case TableMove::Down:
            return firstFilled(from, 1, 0);
        case TableMove::RowStart:
            // Row ends are found by scanning in from beyond the edge: rightwards from column 0, so
            // column 0 itself is not examined, or leftwards from column 19, starting at 18.
            return firstFilled({from.row, 0}, 0, 1);
        case TableMove::RowEnd:
            return firstFilled({from.row, kColumns}, 0, -1);
        }
        return std::nullopt;
    }

private:
    // The first button beyond `from` in steps of (rowStep, columnStep).
    std::optional<int> firstFilled(Cell from, int rowStep, int columnStep) const
    {
        // The first cell tried is one step away, so the starting cell is never returned. Empty
        // cells are passed over: Up from row 7, column 3 tries row 6, then row 5 and so on, up to
        // row 0.
        for (Cell cell{from.row + rowStep, from.column + columnStep};
             cell.row >= 0 && cell.row < kRows && cell.column >= 0 && cell.column < kColumns;
             cell.row += rowStep, cell.column += columnStep) {
            if (m_slots[cell.row][cell.column] >= 0)
                return m_slots[cell.row][cell.column];
        }
        return std::nullopt;
    }

    std::array<std::array<int, kColumns>, kRows> m_slots; // -1 for an empty cell
    std::vector<std::optional<Cell>> m_cells;             // by tab-order place
};

} // namespace

std::optional<TableMove> TableMoveForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TableMove::Left;
    case Qt::Key_Right:
        return TableMove::Right;
    case Qt::Key_Up:
        return TableMove::Up;
    case Qt::Key_Down:
        return TableMove::Down;
    case Qt::Key_Home:
        return TableMove::RowStart;
    case Qt::Key_End:
        return TableMove::RowEnd;
    default:
        return std::nullopt;
    }
}

std::optional<int> WalkTable(int slot, TableMove move)
{
    // The grid is built on the first call, as a function-local static whose initialisation C++
    // runs once, and is reused afterwards.
    static const Grid grid;
    return grid.walk(slot, move);
}

} // namespace table_window
