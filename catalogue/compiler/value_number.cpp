/*
 * Turns the text of a record's numeric field into its number's digits and a note. FieldNumber
 * picks the rule by field: a relative atomic mass is a non-negative decimal or a mass number in
 * brackets, the physical fields are forms joined by "/", and the discovery field gives a
 * four-digit year. It clears `error` first and leaves it empty when a field simply has no number,
 * so a caller tells a fault from an absent number by `error`, not by the optional.
 */
#include "value_number.h"

namespace catalogue::compiler {

namespace {

// The empty string is not digits, so "" and "5." both fail where digits are required.
bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A form: its number and perhaps its name in parentheses, "2.25(石墨)".
bool IsForm(std::string_view form, std::string_view &number)
{
    const auto open = form.find('(');
    number = form.substr(0, open);
    if (!IsDecimal(number))
        return false;
    if (open == std::string_view::npos)
        return true;
    const std::string_view name = form.substr(open + 1);
    // The name needs at least one character before ")" and no parenthesis, slash or space:
    // "2.25(石墨)" passes, "2.25()" and "2.25(a b)" fail.
    return name.size() > 1 && name.back() == ')' &&
           name.substr(0, name.size() - 1).find_first_of("()/ ") == std::string_view::npos;
}

// Forms joined by "/", perhaps a note after one space; the first form's number.
std::optional<NumberText> FormsNumber(std::string_view value, bool notes, std::string &error)
{
    NumberText number;
    // Everything after the first space is the note word, so a second space leaves a word that
    // matches no note.
    const auto space = value.find(' ');
    if (space != std::string_view::npos) {
        const std::string_view word = value.substr(space + 1);
        // The one vocabulary of notes after a value in fields 17 to 19.
        for (const ValueNote note : kWrittenNotes) {
            if (NoteWord(note) == word)
                number.note = note;
        }
        // Atomic radius passes false here, so any space in it fails.
        if (!notes || number.note == ValueNote::None) {
            error = notes ? "after a number only a form's name in parentheses, \"/\" and one "
                            "note after one space: 升华, 加压下 or 估计"
                          : "a number, or forms joined by \"/\", without a note";
            return std::nullopt;
        }
        value = value.substr(0, space);
    }
    bool first = true;
    while (true) {
        const auto slash = value.find('/');
        std::string_view digits;
        if (!IsForm(value.substr(0, slash), digits)) {
            error = std::string(value.substr(0, slash));
            error += " is not a number with perhaps its form's name in parentheses";
            return std::nullopt;
        }
        // Only the first form's digits are kept; the others are checked alone: "3.51/2.25(石墨)"
        // gives 3.51.
        if (first)
            number.digits = digits;
        first = false;
        if (slash == std::string_view::npos)
            return number;
        value = value.substr(slash + 1);
    }
}

} // namespace

// Optional minus, digits, then optionally a point and digits: "-7.2" passes; ".5", "5." and
// "1.2.3" fail.
bool IsDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const auto point = text.find('.');
    return IsDigits(text.substr(0, point)) &&
           (point == std::string_view::npos || IsDigits(text.substr(point + 1)));
}

std::optional<NumberText> FieldNumber(Field field, std::string_view value, std::string &error)
{
    error.clear();
    switch (field) {
    case Field::RelativeAtomicMass:
        if (value.size() > 2 && value.front() == '[' && value.back() == ']' &&
            IsDigits(value.substr(1, value.size() - 2)))
            return NumberText{std::string(value.substr(1, value.size() - 2)),
                              ValueNote::MassNumber};
        if (IsDecimal(value) && value.front() != '-')
            return NumberText{std::string(value), ValueNote::None};
        error = "the relative atomic mass is a decimal or a mass number in brackets";
        return std::nullopt;
    case Field::Density:
    case Field::MeltingPoint:
    case Field::BoilingPoint:
    case Field::AtomicRadius:
        if (value.empty())
            return std::nullopt;
        return FormsNumber(value, field != Field::AtomicRadius, error);
    case Field::DiscoveryYearAndPlace:
        // "1766     英国"; an ancient discovery gives no year ("     ", or a place alone).
        if (value.size() >= 4 && IsDigits(value.substr(0, 4)) &&
            (value.size() == 4 || value[4] == ' '))
            return NumberText{std::string(value.substr(0, 4)), ValueNote::None};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace catalogue::compiler
