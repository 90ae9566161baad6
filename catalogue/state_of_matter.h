#pragma once

#include "catalogue/numeric_properties.h"

#include <optional>
#include <string_view>

namespace catalogue {

/// The state of an element at a temperature and normal pressure.
enum class StateOfMatter { Solid, Liquid, Gas, Unknown };

/// The state of element Z at `celsius`, from its melting and boiling points (the first form
/// listed): solid up to and at its melting point, liquid up to and at its boiling point, gas
/// above. A boiling point noted 升华 is a sublimation point: solid up to it, gas above, whatever
/// the melting point. A melting point noted 加压下 holds only under pressure, so the element
/// stays liquid below its boiling point. A value that is missing or noted 估计 gives Unknown
/// wherever the answer depends on it.
StateOfMatter StateAt(int atomicNumber, double celsius);

/// The same rule for a melting and a boiling point given here.
StateOfMatter StateFromPoints(const std::optional<PropertyValue> &melting,
                              const std::optional<PropertyValue> &boiling, double celsius);

/// "固态", "液态", "气态" or "未知".
std::string_view StateName(StateOfMatter state);

} // namespace catalogue
