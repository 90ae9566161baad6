/*
 * Parses a chemical formula into counts of atoms per element symbol, and checks that an equation
 * balances. FormulaReader keeps one cursor, m_pos, over the text. Read takes the parts between
 * hydrate dots, each with an optional leading multiplier, and Groups reads elements and bracketed
 * groups by recursion. Groups leaves the cause of any failure in m_error, which Read hands out.
 * EquationFault splits the equation at "=" and "+", parses each species through ParseFormula and
 * compares the two sides' totals.
 */
#include "support/chemical_formula.h"

namespace test_support {

namespace {

class FormulaReader
{
public:
    FormulaReader(const QString &text, const QStringList &symbols)
        : m_text(text), m_symbols(symbols)
    {
    }

    // For CuSO4·5H2O the first part gives Cu 1, S 1, O 4; after the dot, 5 times H 2 and O 1 adds
    // H 10 and O 5, making O 9.
    std::optional<AtomCount> Read(QString &error)
    {
        AtomCount atoms;
        while (true) {
            const int multiplier = Number(1);
            // A null closing character lets Groups stop only at the end or at a dot.
            auto part = Groups(QChar());
            if (!part) {
                error = m_error;
                return std::nullopt;
            }
            Add(atoms, *part, multiplier);
            if (AtEnd())
                return atoms;
            if (Peek() != QChar(0x00B7)) { // the middle dot of a hydrate
                error = QStringLiteral("unexpected \"%1\"").arg(Peek());
                return std::nullopt;
            }
            // A trailing dot leaves nothing after it, which Groups rejects as an empty formula.
            ++m_pos;
        }
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : m_text.at(m_pos); }

    int Number(int otherwise)
    {
        int value = 0;
        int digits = 0;
        while (!AtEnd() && Peek().isDigit()) {
            value = value * 10 + Peek().digitValue();
            ++m_pos;
            ++digits;
        }
        // No digits means no count was written, as for the O of H2O.
        return digits == 0 ? otherwise : value;
    }

    static void Add(AtomCount &into, const AtomCount &atoms, int times)
    {
        for (auto it = atoms.begin(); it != atoms.end(); ++it)
            into[it.key()] += it.value() * times;
    }

    // Elements and groups up to `closing` (or the end, or a hydrate's dot).
    std::optional<AtomCount> Groups(QChar closing)
    {
        AtomCount atoms;
        int groups = 0;
        while (!AtEnd() && Peek() != closing && Peek() != QChar(0x00B7)) {
            const QChar c = Peek();
            if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
                ++m_pos;
                const QChar close = c == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
                auto inner = Groups(close);
                if (!inner)
                    return std::nullopt;
                // The inner Groups stopped at the end or at a dot before the bracket: Ca(OH2 gives
                // "(" is not closed.
                if (Peek() != close) {
                    m_error = QStringLiteral("\"%1\" is not closed").arg(c);
                    return std::nullopt;
                }
                ++m_pos;
                Add(atoms, *inner, Number(1));
            } else if (c.isUpper()) {
                QString symbol(c);
                ++m_pos;
                while (!AtEnd() && Peek().isLower())
                    symbol += m_text.at(m_pos++);
                if (!m_symbols.contains(symbol)) {
                    m_error = QStringLiteral("no element \"%1\"").arg(symbol);
                    return std::nullopt;
                }
                // Repeats add up: CH3COOH gives C 2, H 4, O 2.
                atoms[symbol] += Number(1);
            } else {
                m_error = QStringLiteral("unexpected \"%1\"").arg(c);
                return std::nullopt;
            }
            ++groups;
        }
        if (groups == 0) {
            m_error = QStringLiteral("an empty formula or group");
            return std::nullopt;
        }
        return atoms;
    }

    QString m_text;
    // Held by reference, so the symbol list must outlive the reader, as it does in ParseFormula.
    const QStringList &m_symbols;
    int m_pos = 0;
    QString m_error;
};

} // namespace

std::optional<AtomCount> ParseFormula(const QString &formula, const QStringList &symbols,
                                      QString &error)
{
    return FormulaReader(formula, symbols).Read(error);
}

// Returns an empty string for a balanced equation, or otherwise what is wrong.
QString EquationFault(const QString &equation, const QStringList &symbols)
{
    const QStringList sides = equation.split(QLatin1Char('='));
    if (sides.size() != 2)
        return QStringLiteral("not one \"=\"");
    AtomCount totals[2];
    for (int side = 0; side < 2; ++side) {
        for (const QString &species : sides[side].split(QLatin1Char('+'))) {
            // The coefficient counts the whole species, a hydrate's water included.
            qsizetype digits = 0;
            while (digits < species.size() && species.at(digits).isDigit())
                ++digits;
            // 2H2O gives coefficient 2 and formula H2O; 0H2 is refused as zero.
            const int coefficient = digits == 0 ? 1 : species.left(digits).toInt();
            QString error;
            const auto atoms = ParseFormula(species.mid(digits), symbols, error);
            if (!atoms || coefficient == 0)
                return species + QStringLiteral(": ") + (atoms ? QStringLiteral("zero") : error);
            for (auto it = atoms->begin(); it != atoms->end(); ++it)
                totals[side][it.key()] += it.value() * coefficient;
        }
    }
    if (totals[0] == totals[1])
        return {};
    QStringList differences;
    for (const AtomCount &side : totals) {
        for (auto it = side.begin(); it != side.end(); ++it) {
            // Both sides are walked, so a symbol found on one side only is still reported, its
            // missing count read as 0. H2+O2=H2O yields "does not balance (O 2:1)", with the
            // second sighting of O removed as a duplicate.
            if (totals[0].value(it.key()) != totals[1].value(it.key()))
                differences << QStringLiteral("%1 %2:%3")
                                   .arg(it.key())
                                   .arg(totals[0].value(it.key()))
                                   .arg(totals[1].value(it.key()));
        }
    }
    differences.removeDuplicates();
    return QStringLiteral("does not balance (") + differences.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

} // namespace test_support
