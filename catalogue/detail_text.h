#pragma once

#include "catalogue/element_record.h"

#include <string>
#include <string_view>

namespace catalogue {

/// The full-width colon between a field's label and its value.
inline constexpr std::string_view kLabelColon = "\xEF\xBC\x9A"; // U+FF1A
/// The line break inside a detail text.
inline constexpr std::string_view kLineBreak = "\r\n";

/// The label of a field; the highest-oxide field has a full and a short label.
std::string_view FieldLabel(Field field, HighestOxideLabel oxideLabel = HighestOxideLabel::Full);

/// Z x 1.673E-27, written exactly, e.g. "1.0038E-26".
std::string ProtonMassText(int atomicNumber);

/// Z x 1.007, written exactly, e.g. "11.077".
std::string ProtonRelativeMassText(int atomicNumber);

/// The relative atomic mass as a whole number of grams per mole: a bracketed mass number as it
/// stands ("[98]" gives "98"), a decimal rounded half to even ("178.5" gives "178").
std::string MolarMassText(const ElementRecord &record);

/// The value a present field shows: the rule's text for a derived field, the stored text else,
/// with the field's unit after each number (units.h).
std::string FieldValue(const ElementRecord &record, Field field);

/// One line per present field, "label：value", joined by CR LF, no break after the last.
std::string BuildDetailText(const ElementRecord &record);

} // namespace catalogue
