// Reading formulas as students type and paste them, and their relative molecular masses.
#include "catalogue/element_catalogue.h"
#include "chemical_formula/formula.h"
#include "chemical_formula/formula_mass.h"

#include <QTest>

using namespace chemical_formula;

namespace {

// "Cu 1 S 1 O 9 H 10": symbols and counts in the order they first appear.
QString AtomsText(const Formula &formula)
{
    // Each entry adds two items, the symbol found by atomic number and then the count. Joined with
    // spaces, the expected strings compare as plain text, so both the order and the merging of
    // repeated elements are checked.
    QStringList pairs;
    for (const ElementCount &element : formula.elements)
        pairs << QString::fromUtf8(
                     catalogue::ElementCatalogue::EntryByAtomicNumber(element.atomicNumber)
                         .record.symbol)
              << QString::number(element.count);
    return pairs.join(QLatin1Char(' '));
}

} // namespace

class ChemicalFormulaTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed text, the atoms in first-appearance order and the charge. Counts
    // inside a group multiply by the group's count: Ca3(PO4)2 gives P 1×2 = 2 and O 4×2 = 8.
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("atoms");
        QTest::addColumn<int>("charge");
        QTest::newRow("water") << "H2O"
                               << "H 2 O 1" << 0;
        QTest::newRow("symbols by case: cobalt") << "Co"
                                                 << "Co 1" << 0;
        QTest::newRow("symbols by case: carbon monoxide") << "CO"
                                                          << "C 1 O 1" << 0;
        QTest::newRow("parentheses") << "Ca3(PO4)2"
                                     << "Ca 3 P 2 O 8" << 0;
        QTest::newRow("brackets and nesting") << "K3[Fe(CN)6]"
                                              << "K 3 Fe 1 C 6 N 6" << 0;
        // Hydrogen from both groups is merged into one entry: NH3 inside the 4 gives 3×4 = 12, and
        // OH inside the 2 gives 2, so H is 14. H keeps the place it first took, before O.
        QTest::newRow("nested twice") << "[Cu(NH3)4](OH)2"
                                      << "Cu 1 N 4 H 14 O 2" << 0;
        // Repeated symbols are added together in the place they first took: C 1+1, H 3+1, O 1+1.
        QTest::newRow("an element twice") << "CH3COOH"
                                          << "C 2 H 4 O 2" << 0;
        // The leading coefficient multiplies every count: 5 × H2O gives H 10 and O 5.
        QTest::newRow("leading coefficient") << "5H2O"
                                             << "H 10 O 5" << 0;
        // The water of crystallisation adds to the salt's counts: O is 4 from SO4 plus 5 from
        // 5H2O, which is 9, and H is 5×2 = 10. Each separator spelling below must give the same
        // result.
        QTest::newRow("hydrate, middle dot") << "CuSO4·5H2O"
                                             << "Cu 1 S 1 O 9 H 10" << 0;
        QTest::newRow("hydrate, bullet") << "CuSO4•5H2O"
                                         << "Cu 1 S 1 O 9 H 10" << 0;
        QTest::newRow("hydrate, full stop") << "CuSO4.5H2O"
                                            << "Cu 1 S 1 O 9 H 10" << 0;
        QTest::newRow("hydrate, asterisk") << "CuSO4*5H2O"
                                           << "Cu 1 S 1 O 9 H 10" << 0;
        QTest::newRow("hydrate, full-width dot") << "CuSO4・5H2O"
                                                 << "Cu 1 S 1 O 9 H 10" << 0;
        QTest::newRow("hydrate with spaces") << "CuSO4 · 5H2O"
                                             << "Cu 1 S 1 O 9 H 10" << 0;
        // O is 3 + 10 = 13 and H is 10×2 = 20.
        QTest::newRow("two waters") << "Na2CO3·10H2O"
                                    << "Na 2 C 1 O 13 H 20" << 0;
        // The coefficient covers the salt and its water together: 2×(Cu 1, S 1, O 9, H 10).
        QTest::newRow("a leading coefficient counts the water too") << "2CuSO4·5H2O"
                                                                    << "Cu 2 S 2 O 18 H 20" << 0;
        QTest::newRow("subscript digits") << "H₂O"
                                          << "H 2 O 1" << 0;
        QTest::newRow("subscript after a bracket") << "Ca₃(PO₄)₂"
                                                   << "Ca 3 P 2 O 8" << 0;
        QTest::newRow("full-width, from an input method") << "Ｈ２Ｏ"
                                                          << "H 2 O 1" << 0;
        QTest::newRow("full-width parentheses") << "Ca（OH）2"
                                                << "Ca 1 O 2 H 2" << 0;
        QTest::newRow("spaces around") << "  NaCl  "
                                       << "Na 1 Cl 1" << 0;
        // A charge is a number then a sign, set apart by a space, a caret or superscript. A sign
        // with no number means 1, as the rows below show.
        QTest::newRow("charge after a space") << "SO4 2-"
                                              << "S 1 O 4" << -2;
        QTest::newRow("charge after a caret") << "SO4^2-"
                                              << "S 1 O 4" << -2;
        QTest::newRow("charge in superscript") << "SO₄²⁻"
                                               << "S 1 O 4" << -2;
        QTest::newRow("sign alone") << "Na+"
                                    << "Na 1" << 1;
        QTest::newRow("sign alone after a bracket") << "[Cu(NH3)4]^2+"
                                                    << "Cu 1 N 4 H 12" << 2;
        QTest::newRow("sign after a space") << "NO3 -"
                                            << "N 1 O 3" << -1;
        QTest::newRow("superscript sign alone") << "OH⁻"
                                                << "O 1 H 1" << -1;
    }
    // A successful parse must give a formula and an empty error together. If it does not, the
    // parser's message becomes the failure text.
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QString, atoms);
        QFETCH(int, charge);
        const ParseResult result = ParseFormula(text);
        QVERIFY2(result.formula, qPrintable(result.error));
        QVERIFY(result.error.isEmpty());
        QCOMPARE(AtomsText(*result.formula), atoms);
        QCOMPARE(result.formula->charge, charge);
    }

    // Positions count characters from 1 in the text as typed. A bad symbol is reported where it
    // starts (Xx at 3). An unclosed parenthesis is reported at its opening (3), and a wrong or
    // unopened closer at the closer itself (5, 11). A coefficient with nothing after it is
    // reported one past the end (2 for "5").
    void failures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << ""
                                 << "请输入化学式";
        QTest::newRow("only spaces") << "   "
                                     << "请输入化学式";
        QTest::newRow("no such element") << "H2Xx"
                                         << "第 3 个字符：没有元素符号 Xx";
        QTest::newRow("retired symbol") << "UunO2"
                                        << "第 1 个字符：没有元素符号 Uun";
        QTest::newRow("lower case first") << "h2o"
                                          << "第 1 个字符：元素符号以大写字母开头";
        QTest::newRow("parenthesis not closed") << "Fe(OH3"
                                                << "第 3 个字符：括号不配对";
        QTest::newRow("closed but never opened") << "FeOH)3"
                                                 << "第 5 个字符：括号不配对";
        QTest::newRow("bracket closed by a parenthesis") << "K3[Fe(CN)6)"
                                                         << "第 11 个字符：括号不配对";
        QTest::newRow("empty parentheses") << "Na()"
                                           << "第 3 个字符：括号里没有元素";
        QTest::newRow("count zero") << "H0"
                                    << "第 2 个字符：个数不能是 0";
        QTest::newRow("coefficient zero") << "0H2O"
                                          << "第 1 个字符：个数不能是 0";
        QTest::newRow("count too large") << "H99999999999"
                                         << "第 2 个字符：数字太大";
        QTest::newRow("stray character") << "H2O#"
                                         << "第 4 个字符：不认识的字符“#”";
        QTest::newRow("stray character in brackets") << "Ca(OH#)2"
                                                     << "第 6 个字符：不认识的字符“#”";
        QTest::newRow("space inside") << "Cu SO4"
                                      << "第 3 个字符：化学式中间不能有空格";
        QTest::newRow("nothing after the dot") << "CuSO4·"
                                               << "第 6 个字符：结晶水的“·”后面缺少化学式";
        QTest::newRow("a coefficient alone") << "5"
                                             << "第 2 个字符：系数后面缺少化学式";
        QTest::newRow("charge in the middle") << "H+O"
                                              << "第 2 个字符：电荷只能写在化学式末尾";
        // Here the whole message is checked, hint included, while the SO42- row below checks only
        // its opening words.
        QTest::newRow("count or charge, Fe3+")
            << "Fe3+"
            << "第 3 个字符：分不清数字是个数还是电荷，电荷请写在空格或 ^ 后面，如 SO4 2-、Fe^3+";
        QTest::newRow("count or charge, SO42-") << "SO42-"
                                                << "第 3 个字符：分不清数字是个数还是电荷";
        QTest::newRow("charge zero") << "Na 0+"
                                     << "第 4 个字符：电荷不能是 0";
        QTest::newRow("a sign alone") << "+"
                                      << "第 1 个字符：电荷只能写在化学式末尾";
        // Position 5 is the full-width lower-case letter, so full-width text is counted one
        // character per typed character.
        QTest::newRow("full-width input, lower case") << "Ｈ２Ｏ（ｌ）"
                                                      << "第 5 个字符：元素符号以大写字母开头";
    }
    // startsWith lets a row fix only the leading part of a longer message.
    void failures()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const ParseResult result = ParseFormula(text);
        QVERIFY(!result.formula);
        QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    }

    // Both tables are compared as text with two decimals. With the exam values Cu 64, S 32, O 16
    // and H 1, blue vitriol is 64 + 32 + 9×16 + 10×1 = 250. NaCl is 23 + 35.5 = 58.5, and SO4 is
    // 32 + 64 = 96 with the charge ignored.
    void masses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("examPaper");
        QTest::newRow("blue vitriol") << "CuSO4·5H2O"
                                      << "249.69"
                                      << "250.00";
        QTest::newRow("water") << "H2O"
                               << "18.02"
                               << "18.00";
        QTest::newRow("salt, chlorine at 35.5") << "NaCl"
                                                << "58.44"
                                                << "58.50";
        QTest::newRow("a charge changes nothing") << "SO4 2-"
                                                  << "96.06"
                                                  << "96.00";
        // 36.03 and not 2 × 18.02 = 36.04, so rounding happens only when the whole mass is
        // formatted.
        QTest::newRow("a coefficient multiplies") << "2H2O"
                                                  << "36.03"
                                                  << "36.00";
        // TcO2 gives 130.00 in both tables, so Tc's value is the same in each.
        QTest::newRow("a mass number") << "TcO2"
                                       << "130.00"
                                       << "130.00";
    }
    // Formatting with 'f' and 2 turns the check into a match on rounded text, not exact
    // floating-point equality.
    void masses()
    {
        QFETCH(QString, text);
        QFETCH(QString, standard);
        QFETCH(QString, examPaper);
        const ParseResult result = ParseFormula(text);
        QVERIFY2(result.formula, qPrintable(result.error));
        QCOMPARE(QString::number(MolecularMass(*result.formula, MassTable::Standard), 'f', 2),
                 standard);
        QCOMPARE(QString::number(MolecularMass(*result.formula, MassTable::ExamPaper), 'f', 2),
                 examPaper);
    }
};

// Parsing and masses need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ChemicalFormulaTest)
#include "tst_chemical_formula.moc"
