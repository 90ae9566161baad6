#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace test_support {

/// Atoms by element symbol, e.g. {"H": 2, "O": 1} for H2O.
using AtomCount = QMap<QString, int>;

/// The atoms of one formula as the records write it: element symbols with counts, groups in
/// parentheses or brackets ("K3[Fe(CN)6]") and hydrates after "·" ("CuSO4·5H2O"). Symbols
/// must be among `symbols`. Nothing on any fault, with `error` saying what it is.
std::optional<AtomCount> ParseFormula(const QString &formula, const QStringList &symbols,
                                      QString &error);

/// Checks an equation "2H2+O2=2H2O": one "=", species joined by "+", each with an optional
/// whole-number coefficient, and the same atoms on both sides. Empty when it balances, else
/// what is wrong.
QString EquationFault(const QString &equation, const QStringList &symbols);

} // namespace test_support
