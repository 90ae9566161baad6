#pragma once

#include "catalogue/element_record.h"

#include <string>
#include <string_view>

namespace catalogue {

/// The unit that follows each number of a detail field, or empty for a field without one:
/// field 9 kg, 13 g/mol, 17 g/cm³ (g/L for a gas), 18 and 19 ℃, 23 Å.
constexpr std::string_view FieldUnit(Field field, bool gas)
{
    switch (field) {
    case Field::ProtonMass:
        return "kg";
    case Field::MolarMass:
        return "g/mol";
    case Field::Density:
        return gas ? "g/L" : "g/cm³";
    case Field::MeltingPoint:
    case Field::BoilingPoint:
        return "℃";
    case Field::AtomicRadius:
        return "Å"; // as stored, in ångström
    default:
        return {};
    }
}

/// The value with `unit` after each of its numbers, before a form's name and before a note:
/// "3.51(金刚石)/2.25(石墨)" gives "3.51 g/cm³(金刚石)/2.25 g/cm³(石墨)", "3825.0 升华" gives
/// "3825.0 ℃ 升华". An empty unit or a value without a number leaves the value as it is.
std::string WithUnit(std::string_view value, std::string_view unit);

} // namespace catalogue
