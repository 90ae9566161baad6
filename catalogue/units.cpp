#include "catalogue/units.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr std::string_view kNumberCharacters = "0123456789.E-";

} // namespace

std::string WithUnit(std::string_view value, std::string_view unit)
{
    if (unit.empty())
        return std::string(value);
    // A value is its forms joined by "/", each a number and perhaps a name in parentheses, and
    // perhaps a note after one space; the compiler admits nothing else into these fields.
    std::string text;
    bool atFormStart = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ' ') {
            text += value.substr(i);
            break;
        }
        if (atFormStart) {
            const std::size_t end =
                std::min(value.find_first_not_of(kNumberCharacters, i), value.size());
            if (end > i) {
                text += value.substr(i, end - i);
                text += ' ';
                text += unit;
                i = end - 1;
                atFormStart = false;
                continue;
            }
        }
        atFormStart = value[i] == '/';
        text += value[i];
    }
    return text;
}

} // namespace catalogue
