/*
 * Reads a chemical formula as typed into atom counts per element and an ion's charge. ParseFormula
 * makes a fresh FormulaReader, which first turns full-width input into ASCII and then reads by
 * recursive descent: Read takes a leading coefficient and the parts joined by hydrate dots,
 * ReadPart a part's coefficient and groups, ReadGroups elements and nested brackets, and
 * ReadCharge a charge at the very end. All readers move the shared position m_pos. On failure,
 * each records one Chinese message with a 1-based character position in m_error and returns false
 * or an empty result, which callers pass up unchanged. Add merges counts, multiplying by a
 * coefficient and keeping first-appearance order.
 */
#include "chemical_formula/formula.h"

#include "catalogue/element_catalogue.h"

#include <string>

namespace chemical_formula {

namespace {

// Larger counts or totals are surely a typing mistake, and stay far from overflow.
constexpr long long kLargestCount = 1'000'000'000;

// The separators accepted before water of crystallisation, the ASCII full stop and asterisk among
// them, so "CuSO4.5H2O" reads like "CuSO4·5H2O".
bool IsHydrateDot(char32_t c)
{
    return c == U'·' || c == U'•' || c == U'.' || c == U'*' || c == U'・' || c == U'･' ||
           c == U'⋅' || c == U'∙';
}

// Subscripts ₀ to ₉ are consecutive code points, so the digit is the offset from ₀; any other
// character gives -1.
int SubscriptDigit(char32_t c)
{
    return c >= U'₀' && c <= U'₉' ? static_cast<int>(c - U'₀') : -1;
}

// ¹, ² and ³ lie apart from ⁰ and ⁴ to ⁹ in Unicode, so they are matched one by one and only ⁴ to
// ⁹ use an offset; a non-digit gives -1.
int SuperscriptDigit(char32_t c)
{
    switch (c) {
    case U'⁰':
        return 0;
    case U'¹':
        return 1;
    case U'²':
        return 2;
    case U'³':
        return 3;
    default:
        return c >= U'⁴' && c <= U'⁹' ? static_cast<int>(c - U'⁴') + 4 : -1;
    }
}

// Returns 0 for a character that is not a sign, and callers read 0 as "no sign here"; the
// hyphen-minus, the superscript minus and the minus sign U+2212 all count as minus.
int Sign(char32_t c)
{
    if (c == U'+' || c == U'⁺')
        return 1;
    if (c == U'-' || c == U'⁻' || c == U'−')
        return -1;
    return 0;
}

// Full-width letters, digits and signs as their ASCII forms, the ideographic space as a space:
// what a Chinese input method gives.
std::u32string Normalised(const QString &text)
{
    // U+FF01 to U+FF5E map onto U+0021 to U+007E by subtracting 0xFEE0: a full-width "Ｈ" (U+FF28)
    // becomes "H" (U+0048).
    std::u32string characters;
    for (const char32_t c : text.toStdU32String()) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            characters += c - 0xFEE0;
        else if (c == 0x3000)
            characters += U' ';
        else
            characters += c;
    }
    return characters;
}

using Atoms = std::vector<ElementCount>;

class FormulaReader
{
public:
    explicit FormulaReader(const QString &text) : m_text(Normalised(text)) {}

    // Reads the whole text or fails. Afterwards m_pos is at the end, or m_error holds the first
    // problem found.
    ParseResult Read()
    {
        Formula formula;
        SkipSpaces();
        if (AtEnd())
            return Fail(QStringLiteral("请输入化学式"));
        // A leading coefficient counts the whole formula, water of crystallisation included;
        // one after a dot counts its part ("2CuSO4·5H2O").
        const auto coefficient = Number(1, false);
        // Number fails only on a zero or oversized coefficient; with no digits it gives 1, so
        // "H2O" has coefficient 1.
        if (!coefficient)
            return Failure();
        Atoms atoms;
        while (true) {
            if (!ReadPart(atoms))
                return Failure();
            // Marks where the part ended, so that text after a space can be told from text right
            // after the formula.
            const std::size_t beforeSpaces = m_pos;
            SkipSpaces();
            if (AtEnd())
                break;
            // The next part reads its own coefficient in ReadPart, so "CuSO4·5H2O" counts the
            // water five times.
            if (IsHydrateDot(Peek())) {
                ++m_pos;
                SkipSpaces();
                if (AtEnd())
                    return FailAt(m_pos - 1, QStringLiteral("结晶水的“·”后面缺少化学式"));
                continue;
            }
            // A letter or bracket after a space means a split formula such as "H2 O", which is
            // refused rather than taken as a charge; anything else left must be a charge.
            if (m_pos > beforeSpaces && StartsGroup(Peek()))
                return FailAt(beforeSpaces, QStringLiteral("化学式中间不能有空格"));
            // ReadCharge either reads to the end of the text or fails, so the loop ends here
            // either way.
            if (!ReadCharge(formula.charge, m_pos > beforeSpaces))
                return Failure();
            break;
        }
        // The leading coefficient multiplies every part together: "2CuSO4·5H2O" collects Cu 1, S
        // 1, O 9, H 10 and then gives Cu 2, S 2, O 18, H 20.
        if (!Add(formula.elements, atoms, *coefficient, 0))
            return Failure();
        return {std::move(formula), {}};
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char32_t Peek() const { return AtEnd() ? U'\0' : m_text[m_pos]; }
    // Characters that could begin another group of atoms.
    static bool StartsGroup(char32_t c)
    {
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'(' || c == U'[';
    }

    void SkipSpaces()
    {
        while (!AtEnd() && Peek() == U' ')
            ++m_pos;
    }

    ParseResult Fail(const QString &message)
    {
        m_error = message;
        return Failure();
    }
    // The index counts code points of the normalised text from 0 and is shown from 1: index 2
    // gives "第 3 个字符".
    ParseResult FailAt(std::size_t index, const QString &message)
    {
        return Fail(QStringLiteral("第 %1 个字符：%2").arg(index + 1).arg(message));
    }
    bool SetError(std::size_t index, const QString &message)
    {
        FailAt(index, message);
        return false;
    }
    // Sets no new message, so a failure passed up through several callers keeps the first error
    // recorded.
    ParseResult Failure() const { return {std::nullopt, m_error}; }

    // Digits of one kind (ASCII, or subscript when `subscript`); `otherwise` where none.
    std::optional<long long> Number(long long otherwise, bool subscript)
    {
        const std::size_t start = m_pos;
        long long value = 0;
        while (!AtEnd()) {
            const char32_t c = Peek();
            const int digit =
                subscript ? SubscriptDigit(c) : (c >= U'0' && c <= U'9' ? int(c - U'0') : -1);
            if (digit < 0)
                break;
            value = value * 10 + digit;
            ++m_pos;
            // The limit is checked after each digit, so the value never passes 10 × kLargestCount
            // + 9 and cannot overflow.
            if (value > kLargestCount) {
                SetError(start, QStringLiteral("数字太大"));
                return std::nullopt;
            }
        }
        // With no digits nothing is consumed and no error is set; the caller's default stands.
        if (m_pos == start)
            return otherwise;
        // Refuses "0" and "00"; leading zeros elsewhere pass, so "05" is 5.
        if (value == 0) {
            SetError(start, QStringLiteral("个数不能是 0"));
            return std::nullopt;
        }
        return value;
    }

    // A count after an element or a bracket, in ASCII or subscript digits.
    std::optional<long long> Count()
    {
        // The first character fixes the kind of digit, so "H₂2" reads only ₂ and leaves the "2" to
        // fail later as an unknown character.
        return SubscriptDigit(Peek()) >= 0 ? Number(1, true) : Number(1, false);
    }

    // The linear search keeps elements in the order they first appear. Each product is at most
    // 10¹⁸ (both factors at most kLargestCount), so it fits in long long before the limit check.
    bool Add(Atoms &into, const Atoms &atoms, long long times, std::size_t where)
    {
        for (const ElementCount &atom : atoms) {
            auto found = into.begin();
            while (found != into.end() && found->atomicNumber != atom.atomicNumber)
                ++found;
            if (found == into.end())
                found = into.insert(into.end(), {atom.atomicNumber, 0});
            found->count += atom.count * times;
            if (found->count > kLargestCount)
                return SetError(where, QStringLiteral("数字太大"));
        }
        return true;
    }

    // A coefficient and the groups after it: "5H2O".
    bool ReadPart(Atoms &atoms)
    {
        // Reported as the position of a total that grows too large.
        const std::size_t start = m_pos;
        const auto coefficient = Number(1, false);
        if (!coefficient)
            return false;
        Atoms part;
        if (!ReadGroups(part, U'\0'))
            return false;
        // Reached when a coefficient or dot has no element after it: "2" alone gives "系数后面缺少化学式",
        // and "2)" names the stray bracket.
        if (part.empty())
            return SetError(m_pos,
                            AtEnd() ? QStringLiteral("系数后面缺少化学式") : Unexpected(Peek()));
        return Add(atoms, part, *coefficient, start);
    }

    // Chooses the message by the character that stopped reading: a closing bracket is unmatched; a
    // sign, caret or superscript digit is a charge not at the end.
    QString Unexpected(char32_t c) const
    {
        if (c == U')' || c == U']')
            return QStringLiteral("括号不配对");
        if (Sign(c) != 0 || c == U'^' || SuperscriptDigit(c) >= 0)
            return QStringLiteral("电荷只能写在化学式末尾");
        return QStringLiteral("不认识的字符“%1”")
            .arg(QString::fromStdU32String(std::u32string(1, c)));
    }

    // Elements and bracketed groups up to `closing` (or anything else that ends a group).
    bool ReadGroups(Atoms &atoms, char32_t closing)
    {
        // Stops at `closing`, at the end, or at any character that cannot start an element or
        // bracket.
        while (!AtEnd() && Peek() != closing) {
            const char32_t c = Peek();
            const std::size_t start = m_pos;
            if (c == U'(' || c == U'[') {
                ++m_pos;
                const char32_t close = c == U'(' ? U')' : U']';
                Atoms inner;
                if (!ReadGroups(inner, close))
                    return false;
                // An unclosed bracket is reported at its opening, and a bracket of the other kind,
                // as in "(H2]", at that character.
                if (AtEnd())
                    return SetError(start, QStringLiteral("括号不配对"));
                if (Peek() != close)
                    return SetError(m_pos, Unexpected(Peek()));
                if (inner.empty())
                    return SetError(start, QStringLiteral("括号里没有元素"));
                ++m_pos;
                const auto count = Count();
                if (!count || !Add(atoms, inner, *count, start))
                    return false;
            } else if (c >= U'a' && c <= U'z') {
                // A symbol cannot start in lower case, so "co" is refused instead of guessed.
                return SetError(start, QStringLiteral("元素符号以大写字母开头"));
            } else if (c >= U'A' && c <= U'Z') {
                std::string symbol(1, static_cast<char>(c));
                ++m_pos;
                // All following lower-case letters join the symbol: "CO" is carbon then oxygen,
                // "Co" is cobalt, and "Coo" is looked up as one symbol and refused.
                while (!AtEnd() && Peek() >= U'a' && Peek() <= U'z')
                    symbol += static_cast<char>(m_text[m_pos++]);
                const auto *entry = catalogue::ElementCatalogue::EntryBySymbol(symbol);
                if (!entry)
                    return SetError(
                        start,
                        QStringLiteral("没有元素符号 %1").arg(QString::fromStdString(symbol)));
                const auto count = Count();
                if (!count || !Add(atoms, {{entry->record.atomicNumber, 1}}, *count, start))
                    return false;
            } else {
                // For example a space, a hydrate dot, a sign or a closing bracket; Read or the
                // bracket case above decides if it is allowed.
                return true; // the group ends; the caller judges what follows
            }
        }
        return true;
    }

    // An ion's charge, the last thing in the text: "2-" after a space or "^", "²⁻", or a sign
    // alone right after the formula ("Na+"). Digits right before a sign without either are
    // ambiguous ("Fe3+" or "NO3-"), so they are refused.
    bool ReadCharge(int &charge, bool afterSpace)
    {
        // The position before any caret, used for every charge error.
        const std::size_t start = m_pos;
        const bool caret = Peek() == U'^';
        if (caret)
            ++m_pos;
        int magnitude = 0;
        int digits = 0;
        while (!AtEnd()) {
            const int superscript = SuperscriptDigit(Peek());
            const int digit = superscript >= 0                     ? superscript
                              : (Peek() >= U'0' && Peek() <= U'9') ? int(Peek() - U'0')
                                                                   : -1;
            // Takes at most two digits; a third stops the loop and then fails, since it is no
            // sign.
            if (digit < 0 || ++digits > 2)
                break;
            magnitude = magnitude * 10 + digit;
            ++m_pos;
        }
        // At the end Peek gives U'\0', which is no sign, so a charge without a sign fails.
        const int sign = Sign(Peek());
        if (sign == 0)
            return SetError(start, Unexpected(m_text[start]));
        ++m_pos;
        SkipSpaces();
        // Only spaces may follow the sign.
        if (!AtEnd())
            return SetError(start, QStringLiteral("电荷只能写在化学式末尾"));
        // Refuses "0+" or "^00-"; a sign with no digits is not a zero charge.
        if (digits > 0 && magnitude == 0)
            return SetError(start, QStringLiteral("电荷不能是 0"));
        // Steps back over ASCII digits just before the charge. In "NO3-" the 3 has already been
        // read as a count, yet it could be meant as a charge, so a bare sign after digits is
        // refused at the first digit. A subscript count such as "NO₃-" passes.
        std::size_t countStart = start;
        while (countStart > 0 && m_text[countStart - 1] >= U'0' && m_text[countStart - 1] <= U'9')
            --countStart;
        if (!afterSpace && !caret && digits == 0 && countStart < start)
            return SetError(countStart,
                            QStringLiteral("分不清数字是个数还是电荷，"
                                           "电荷请写在空格或 ^ 后面，如 SO4 2-、Fe^3+"));
        // A sign alone means 1: "Na+" gives +1, while "SO4 2-" gives -2.
        charge = sign * (digits > 0 ? magnitude : 1);
        return true;
    }

    // The normalised code points, the reading position in them, and the first error message.
    std::u32string m_text;
    std::size_t m_pos = 0;
    QString m_error;
};

} // namespace

// A new reader per call, so nothing carries over from one parse to the next.
ParseResult ParseFormula(const QString &text)
{
    return FormulaReader(text).Read();
}

} // namespace chemical_formula
