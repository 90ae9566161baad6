/*
 * Gives each colour category's legend name and record-file identifier from a table indexed by the
 * enum value, and maps main-grid columns to group names.
 */
#include "catalogue/element_catalogue.h"

namespace catalogue {

namespace {

// One category's legend name and record-file identifier; the table of these must stay in
// ElementCategory order, because the enum value is the index.
struct CategoryText
{
    std::string_view name;
    std::string_view identifier;
};

// Indexed by ElementCategory, which is in legend order.
constexpr std::array<CategoryText, kCategoryCount> kCategoryTexts = {{
    {"主族金属", "MainGroupMetal"},
    {"碱金属", "AlkaliMetal"},
    {"碱土金属", "AlkalineEarthMetal"},
    {"非金属", "Nonmetal"},
    {"过渡金属", "TransitionMetal"},
    {"卤族元素", "Halogen"},
    {"稀有气体", "NobleGas"},
    {"镧系", "Lanthanide"},
    {"锕系", "Actinide"},
}};

constexpr std::array<std::string_view, 18> kGroupNames = {
    "IA",   "IIA", "IIIB", "IVB",  "VB",  "VIB", "VIIB", "VIII", "VIII",
    "VIII", "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "0",
};

} // namespace

std::string_view CategoryName(ElementCategory category)
{
    return kCategoryTexts[static_cast<int>(category)].name;
}

std::string_view CategoryIdentifier(ElementCategory category)
{
    return kCategoryTexts[static_cast<int>(category)].identifier;
}

std::string_view GroupName(int column)
{
    // The column must be 1 to 18; it is shifted to a zero-based index.
    return kGroupNames[column - 1];
}

} // namespace catalogue
