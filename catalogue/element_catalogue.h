#pragma once

#include "catalogue/element_category.h"
#include "catalogue/element_record.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

/// Where an element stands: a cell of the main grid, or a place in one of the two series rows.
struct TablePosition
{
    enum class Area { MainGrid, LanthanideRow, ActinideRow };

    Area area = Area::MainGrid;
    int period = 0; ///< 1 to 7; for a series row, the period it belongs to
    int column = 0; ///< 1 to 18 in the main grid; 0 in a series row
    int place = 0;  ///< 0 to 14 in a series row; 0 in the main grid

    friend constexpr bool operator==(const TablePosition &, const TablePosition &) = default;
};

namespace detail {
// Runs of consecutive atomic numbers that stand side by side in one row.
struct PositionRun
{
    int first;
    int last;
    TablePosition::Area area;
    int period;
    int offset; ///< column (or place) = Z + offset
};
inline constexpr std::array<PositionRun, 14> kPositionRuns = {{
    {1, 1, TablePosition::Area::MainGrid, 1, 0},
    {2, 2, TablePosition::Area::MainGrid, 1, 16},
    {3, 4, TablePosition::Area::MainGrid, 2, -2},
    {5, 10, TablePosition::Area::MainGrid, 2, 8},
    {11, 12, TablePosition::Area::MainGrid, 3, -10},
    {13, 18, TablePosition::Area::MainGrid, 3, 0},
    {19, 36, TablePosition::Area::MainGrid, 4, -18},
    {37, 54, TablePosition::Area::MainGrid, 5, -36},
    {55, 56, TablePosition::Area::MainGrid, 6, -54},
    {57, 71, TablePosition::Area::LanthanideRow, 6, -57},
    {72, 86, TablePosition::Area::MainGrid, 6, -68},
    {87, 88, TablePosition::Area::MainGrid, 7, -86},
    {89, 103, TablePosition::Area::ActinideRow, 7, -89},
    {104, 118, TablePosition::Area::MainGrid, 7, -100},
}};
} // namespace detail

/// The table position of element Z (1 to 118), by the long form's fixed rule.
constexpr TablePosition PositionByAtomicNumber(int atomicNumber)
{
    for (const auto &run : detail::kPositionRuns) {
        if (atomicNumber < run.first || atomicNumber > run.last)
            continue;
        TablePosition position{run.area, run.period, 0, 0};
        if (run.area == TablePosition::Area::MainGrid)
            position.column = atomicNumber + run.offset;
        else
            position.place = atomicNumber + run.offset;
        return position;
    }
    return {};
}

/// The group name of a main-grid column, e.g. "IIA", "VIII", "0".
std::string_view GroupName(int column);

/// One element of the catalogue.
struct CatalogueEntry
{
    ElementRecord record;
    TablePosition position;
    ElementCategory category;
};

/// "铁 Fe 26": the Chinese name, the plain symbol and the atomic number, single spaces between.
std::string TileCaption(const ElementRecord &record);

/// The fixed table of the 118 elements, in order of atomic number.
class ElementCatalogue
{
public:
    static constexpr int kFirstAtomicNumber = 1;
    static constexpr int kLastAtomicNumber = 118;
    static constexpr int kSize = kLastAtomicNumber;

    /// All entries, the entry of Z at index Z - 1.
    static std::span<const CatalogueEntry> Entries();

    /// The entry of element Z; Z must be 1 to 118.
    static const CatalogueEntry &EntryByAtomicNumber(int atomicNumber);

    /// The entry of the element with this symbol ("Fe", by case), or null if there is none.
    static const CatalogueEntry *EntryBySymbol(std::string_view symbol);
};

} // namespace catalogue
