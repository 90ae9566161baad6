#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

/// The numeric properties of an element that the table's views colour and the chart plots.
enum class Property {
    RelativeAtomicMass,
    Density,
    MeltingPoint,
    BoilingPoint,
    AtomicRadius,
    Electronegativity,
    FirstIonisationEnergy,
    DiscoveryYear,
};

inline constexpr int kPropertyCount = 8;

/// The properties in the order the menus list them.
inline constexpr std::array<Property, kPropertyCount> kProperties = {
    Property::RelativeAtomicMass,    Property::Density,       Property::MeltingPoint,
    Property::BoilingPoint,          Property::AtomicRadius,  Property::Electronegativity,
    Property::FirstIonisationEnergy, Property::DiscoveryYear,
};

/// How a colour scale spreads a property's values.
enum class ScaleKind {
    Linear,
    Logarithmic, ///< for values that span orders of magnitude, as densities do
};

/// What the record says about a value besides its number.
enum class ValueNote {
    None,
    MassNumber,    ///< a mass number, shown in brackets ("[98]"), not a standard atomic weight
    Sublimation,   ///< "升华": a sublimation point at normal pressure
    UnderPressure, ///< "加压下": the value holds only under pressure
    Estimate,      ///< "估计": only an estimate
};

/// The notes a record may write after a value, after one space.
inline constexpr std::array<ValueNote, 3> kWrittenNotes = {
    ValueNote::Sublimation, ValueNote::UnderPressure, ValueNote::Estimate};

/// The word a record writes for a note ("升华"); empty for none and for a mass number, whose
/// brackets say it.
constexpr std::string_view NoteWord(ValueNote note)
{
    switch (note) {
    case ValueNote::Sublimation:
        return "升华";
    case ValueNote::UnderPressure:
        return "加压下";
    case ValueNote::Estimate:
        return "估计";
    case ValueNote::None:
    case ValueNote::MassNumber:
        break;
    }
    return {};
}

/// One value of an element: the number in its own unit, its note, and how many digits its
/// source writes after the decimal point ("16.00": 2).
struct PropertyValue
{
    double value = 0;
    ValueNote note = ValueNote::None;
    int decimals = 0;
};

/// The Chinese name of a property, e.g. "第一电离能".
std::string_view PropertyName(Property property);

/// The short form of the property's unit on a common scale, empty for a number without one:
/// "g/cm³" for every density, gases' included; "℃", "Å", "kJ/mol".
std::string_view PropertyUnit(Property property);

/// Whether a colour scale of the property is logarithmic.
ScaleKind PropertyScaleKind(Property property);

/// Element Z's value of the property as its record gives it (the first form where it lists
/// several), or nothing where it gives none.
std::optional<PropertyValue> ValueOf(int atomicNumber, Property property);

/// The short form of the unit of element Z's own value: "g/L" for a gas's density, else the
/// property's unit.
std::string_view ValueUnit(int atomicNumber, Property property);

/// Element Z's value in the property's common unit (a gas's density in g/cm³), for one scale
/// over all elements; nothing where the record gives no value.
std::optional<double> ScaleValue(int atomicNumber, Property property);

/// A number as short as it reads exactly: 1538.0 gives "1538", 0.08988 gives "0.08988".
std::string NumberText(double value);
/// A number with `decimals` digits after the point: 16 and 2 give "16.00".
std::string NumberText(double value, int decimals);

/// Element Z's value with its unit, as a tile or a chart point shows it: "1538 ℃",
/// "0.08988 g/L", "[98]" for a mass number; empty where there is no value. The number keeps the
/// digits its source gives ("16.00", an electronegativity of "1.00"), but for the melting and
/// boiling points, which the records write with one decimal whatever its worth: "1538 ℃".
std::string ValueText(int atomicNumber, Property property);

/// ValueText without the unit: "1538", "16.00", "[98]".
std::string BareValueText(int atomicNumber, Property property);

/// ValueText with what the record notes about the value after it: "3825 ℃ 升华",
/// "-272.2 ℃ 加压下", "27 ℃ 估计"; a mass number's brackets are note enough.
std::string NotedValueText(int atomicNumber, Property property);

/// The relative atomic mass that Chinese exam papers print: element Z's mass as a whole number
/// (the molar mass's rounding), except where properties/exam-paper-masses.txt gives another
/// (Cl 35.5).
double ExamPaperMass(int atomicNumber);

} // namespace catalogue
