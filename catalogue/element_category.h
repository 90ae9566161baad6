#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

/// The colour categories of the elements.
enum class ElementCategory {
    MainGroupMetal,
    AlkaliMetal,
    AlkalineEarthMetal,
    Nonmetal,
    TransitionMetal,
    Halogen,
    NobleGas,
    Lanthanide,
    Actinide,
};

/// A colour by its red, green and blue parts, 0 to 255.
struct Rgb
{
    int red;
    int green;
    int blue;
};

/// What the program knows of a category: the legend's Chinese name, the identifier the record
/// files use, and the colour of its tiles and legend swatch.
struct CategoryInfo
{
    ElementCategory category;
    std::string_view name;
    std::string_view identifier;
    Rgb colour;
};

/// The one table of the categories, in the order of the legend.
inline constexpr std::array<CategoryInfo, 9> kCategories = {{
    {ElementCategory::MainGroupMetal, "主族金属", "MainGroupMetal", {255, 0, 0}},
    {ElementCategory::AlkaliMetal, "碱金属", "AlkaliMetal", {0, 255, 0}},
    {ElementCategory::AlkalineEarthMetal, "碱土金属", "AlkalineEarthMetal", {0, 0, 255}},
    {ElementCategory::Nonmetal, "非金属", "Nonmetal", {255, 255, 0}},
    {ElementCategory::TransitionMetal, "过渡金属", "TransitionMetal", {192, 0, 192}},
    {ElementCategory::Halogen, "卤族元素", "Halogen", {255, 255, 255}},
    {ElementCategory::NobleGas, "稀有气体", "NobleGas", {192, 255, 255}},
    {ElementCategory::Lanthanide, "镧系", "Lanthanide", {255, 224, 192}},
    {ElementCategory::Actinide, "锕系", "Actinide", {255, 192, 192}},
}};

inline constexpr int kCategoryCount = int(kCategories.size());

/// A category's row of the table.
constexpr const CategoryInfo &Category(ElementCategory category)
{
    return kCategories[static_cast<std::size_t>(category)];
}

/// Its place in the legend, 0 first.
constexpr int LegendIndex(ElementCategory category)
{
    return static_cast<int>(category);
}

/// The legend's Chinese name of a category, e.g. "稀有气体".
constexpr std::string_view CategoryName(ElementCategory category)
{
    return Category(category).name;
}

/// The identifier of a category as written in the record files, e.g. "NobleGas".
constexpr std::string_view CategoryIdentifier(ElementCategory category)
{
    return Category(category).identifier;
}

namespace detail {
constexpr bool TableInEnumOrder()
{
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        if (static_cast<std::size_t>(kCategories[i].category) != i)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::TableInEnumOrder(), "a category's row stands at its enum value");

} // namespace catalogue
