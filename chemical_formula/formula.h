#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace chemical_formula {

/// How many atoms of one element a formula holds.
struct ElementCount
{
    int atomicNumber = 0;
    long long count = 0;

    friend bool operator==(const ElementCount &, const ElementCount &) = default;
};

/// A formula read: its elements in the order they first appear, and an ion's charge.
struct Formula
{
    std::vector<ElementCount> elements;
    int charge = 0; ///< 0 for a neutral formula; it does not change the mass
};

/// A formula, or what is wrong with the text, in Chinese: "第 3 个字符：没有元素符号 Xx".
struct ParseResult
{
    std::optional<Formula> formula;
    QString error;
};

/// Reads a formula as students type and paste it: element symbols by their case ("Co", "CO"),
/// parentheses and square brackets nested, a count after an element or a bracket, a leading
/// coefficient ("5H2O"), water of crystallisation joined by "·", "•", ".", "*" or "・"
/// ("CuSO4·5H2O"), subscript digits ("H₂O"), full-width letters and digits, and an ion's charge
/// at the end ("SO4 2-", "SO4^2-", "SO₄²⁻", "Na+"). Symbols are those of the catalogue.
ParseResult ParseFormula(const QString &text);

} // namespace chemical_formula
