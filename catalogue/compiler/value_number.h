#pragma once

#include "catalogue/element_record.h"
#include "catalogue/numeric_properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace catalogue::compiler {

/// A number as the data write it ("-259.16", "35.5"), kept as text so that the generated
/// source holds exactly those digits, and what the record notes about it.
struct NumberText
{
    std::string digits;
    ValueNote note = ValueNote::None;
};

/// The number that field 5, 17, 18, 19, 23 or 26 gives: the first form's number, the year of
/// a discovery, the mass number of a bracketed mass; nothing for an empty value. On a value
/// the field does not admit returns nothing and sets `error` to what is wrong.
std::optional<NumberText> FieldNumber(Field field, std::string_view value, std::string &error);

/// True for "12", "-259.16", "0.08988": an optional minus, digits, a decimal fraction.
bool IsDecimal(std::string_view text);

} // namespace catalogue::compiler
