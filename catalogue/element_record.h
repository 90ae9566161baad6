#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace catalogue {

/// The 32 detail fields of a record, in the one order in which they appear.
enum class Field : int {
    AtomicNumber = 1,
    Symbol,
    ChineseName,
    EnglishName,
    RelativeAtomicMass,
    ProtonCount,
    ElectronCount,
    NuclearCharge,
    ProtonMass,
    ProtonRelativeMass,
    Period,
    Group,
    MolarMass,
    Hydride,
    Oxide,
    HighestOxide,
    Density,
    MeltingPoint,
    BoilingPoint,
    OuterElectronConfiguration,
    ShellOccupancy,
    ColourAndState,
    AtomicRadius,
    CommonValences,
    Discoverers,
    DiscoveryYearAndPlace,
    Occurrence,
    Uses,
    IndustrialPreparation,
    LaboratoryPreparation,
    OtherCompounds,
    ExtendedNotes,
};

inline constexpr int kFieldCount = 32;

/// Which of its two labels the highest-oxide field shows.
enum class HighestOxideLabel { Full, Short };

/// True for the fields whose value follows from the atomic number (or the mass) by a rule.
constexpr bool IsDerived(Field field)
{
    switch (field) {
    case Field::AtomicNumber:
    case Field::Symbol:
    case Field::ChineseName:
    case Field::ProtonCount:
    case Field::ElectronCount:
    case Field::NuclearCharge:
    case Field::ProtonMass:
    case Field::ProtonRelativeMass:
    case Field::MolarMass:
        return true;
    default:
        return false;
    }
}

/// One element's identity and detail fields; a constant value built into the program.
/// Texts are UTF-8. A stored value may hold CR LF between its lines.
struct ElementRecord
{
    int atomicNumber = 0;
    std::string_view symbol;
    std::string_view chineseName;
    std::string_view pinyin; ///< the Chinese name's reading with its tone mark, e.g. "tiě"
    bool radioactive = false;
    /// A gas at 0 ℃: its boiling point is below 0 ℃; its density is given in g/L.
    bool gas = false;
    HighestOxideLabel highestOxideLabel = HighestOxideLabel::Full;
    std::uint32_t presentFields = 0; ///< bit n-1 set when field n is present
    /// Index n-1; empty for a derived field. The relative atomic mass is kept also where the
    /// record shows no line for it, since the molar mass follows from it.
    std::array<std::string_view, kFieldCount> storedValues{};

    constexpr bool Has(Field field) const
    {
        return (presentFields >> (static_cast<int>(field) - 1)) & 1u;
    }
    constexpr std::string_view StoredValue(Field field) const
    {
        return storedValues[static_cast<int>(field) - 1];
    }
};

} // namespace catalogue
