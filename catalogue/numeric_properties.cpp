/*
 * Describes each numeric property and formats element values for tiles and charts. A description
 * table indexed by Property gives each property's name, unit, scale and digit style. Values come
 * from the generated table detail::kElementNumbers at index Z - 1. ValueText builds on
 * BareValueText and ValueUnit, and NotedValueText adds the note word. ScaleValue moves gas
 * densities onto the common per-cubic-centimetre scale.
 */
#include "catalogue/numeric_properties.h"

#include "catalogue/catalogue_data_p.h"
#include "catalogue/units.h"

#include <charconv>

namespace catalogue {

namespace {

// How a value is printed: with the digits of its source, or as short as it reads exactly
// where the source pads it (the records write every temperature with one decimal).
enum class Digits { OfSource, Shortest };

// Holds a property's name, common unit (empty for a bare number), colour-scale kind and digit
// style; the table of these must stay in Property order.
struct PropertyDescription
{
    std::string_view name;
    std::string_view unit;
    ScaleKind scale;
    Digits digits;
};

// Indexed by Property. Units of values that the records carry are the detail texts' units.
constexpr std::array<PropertyDescription, kPropertyCount> kDescriptions = {{
    {"相对原子质量", {}, ScaleKind::Linear, Digits::OfSource},
    {"密度", FieldUnit(Field::Density, false), ScaleKind::Logarithmic, Digits::OfSource},
    {"熔点", FieldUnit(Field::MeltingPoint, false), ScaleKind::Linear, Digits::Shortest},
    {"沸点", FieldUnit(Field::BoilingPoint, false), ScaleKind::Linear, Digits::Shortest},
    {"原子半径", FieldUnit(Field::AtomicRadius, false), ScaleKind::Linear, Digits::OfSource},
    {"电负性", {}, ScaleKind::Linear, Digits::OfSource},
    {"第一电离能", "kJ/mol", ScaleKind::Linear, Digits::OfSource},
    {"发现年份", {}, ScaleKind::Linear, Digits::OfSource},
}};

const PropertyDescription &DescriptionOf(Property property)
{
    return kDescriptions[static_cast<std::size_t>(property)];
}

// Only the density of an element whose record marks it as a gas uses a different unit.
bool IsGasDensity(int atomicNumber, Property property)
{
    return property == Property::Density &&
           ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.gas;
}

} // namespace

std::string_view PropertyName(Property property)
{
    return DescriptionOf(property).name;
}

std::string_view PropertyUnit(Property property)
{
    return DescriptionOf(property).unit;
}

ScaleKind PropertyScaleKind(Property property)
{
    return DescriptionOf(property).scale;
}

std::optional<PropertyValue> ValueOf(int atomicNumber, Property property)
{
    return detail::kElementNumbers[atomicNumber - 1].values[static_cast<std::size_t>(property)];
}

std::string_view ValueUnit(int atomicNumber, Property property)
{
    return IsGasDensity(atomicNumber, property) ? FieldUnit(Field::Density, true)
                                                : PropertyUnit(property);
}

// For example, a gas density of 0.08988 g/L becomes 0.00008988 g/cm³, which can then be compared
// with the densities of solids.
std::optional<double> ScaleValue(int atomicNumber, Property property)
{
    const auto value = ValueOf(atomicNumber, property);
    if (!value)
        return std::nullopt;
    // A gas's density is given per litre; the common scale is per cubic centimetre.
    return IsGasDensity(atomicNumber, property) ? value->value / 1000 : value->value;
}

std::string NumberText(double value)
{
    // With no precision given, to_chars writes the shortest fixed text that reads back as the same
    // double: 1538.0 gives "1538".
    char digits[64];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, result.ptr);
}

std::string NumberText(double value, int decimals)
{
    char digits[64];
    // The precision fixes the number of digits after the point, rounding or padding with zeros: 16
    // with 2 gives "16.00".
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    return std::string(digits, result.ptr);
}

std::string BareValueText(int atomicNumber, Property property)
{
    const auto value = ValueOf(atomicNumber, property);
    if (!value)
        return {};
    // Melting and boiling points use the shortest form, so a value of 1538.0 prints as "1538"; the
    // other properties keep their source's decimals.
    const std::string number = DescriptionOf(property).digits == Digits::OfSource
                                   ? NumberText(value->value, value->decimals)
                                   : NumberText(value->value);
    // A mass number is wrapped in brackets: 98 gives "[98]".
    return value->note == ValueNote::MassNumber ? '[' + number + ']' : number;
}

std::string ValueText(int atomicNumber, Property property)
{
    const auto value = ValueOf(atomicNumber, property);
    if (!value)
        return {};
    const std::string number = BareValueText(atomicNumber, property);
    const std::string_view unit = ValueUnit(atomicNumber, property);
    // No unit follows a unitless property or a bracketed mass number; otherwise one space
    // separates the number and the unit, as in "0.08988 g/L".
    return unit.empty() || value->note == ValueNote::MassNumber ? number
                                                                : number + ' ' + std::string(unit);
}

std::string NotedValueText(int atomicNumber, Property property)
{
    const auto value = ValueOf(atomicNumber, property);
    if (!value)
        return {};
    const std::string_view word = NoteWord(value->note);
    const std::string text = ValueText(atomicNumber, property);
    // NoteWord is empty for no note and for a mass number, so nothing is appended for those.
    return word.empty() ? text : text + ' ' + std::string(word);
}

double ExamPaperMass(int atomicNumber)
{
    // Read straight from the generated per-element table; Z must be 1 to 118.
    return detail::kElementNumbers[atomicNumber - 1].examPaperMass;
}

} // namespace catalogue
