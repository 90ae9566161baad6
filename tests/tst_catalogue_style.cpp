// The house style of the element records (catalogue/elements/README.md), over all 118 records:
// punctuation, spaces, words, one spelling per person, and equations that balance.
#include "catalogue/catalogue.h"
#include "chemical_formula/formula.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

using namespace catalogue;
using chemical_formula::ParseFormula;

namespace {

// Checks an equation "2H2+O2=2H2O": one "=", species joined by "+", each a formula with an
// optional coefficient, and the same atoms on both sides. Empty when it balances, else what is
// wrong.
QString EquationFault(const QString &equation)
{
    const QStringList sides = equation.split(QLatin1Char('='));
    if (sides.size() != 2)
        return QStringLiteral("not one \"=\"");
    QMap<QString, long long> totals[2];
    for (int side = 0; side < 2; ++side) {
        for (const QString &species : sides[side].split(QLatin1Char('+'))) {
            const auto parsed = ParseFormula(species);
            if (!parsed.formula || parsed.formula->charge != 0)
                return species + QStringLiteral(": ") + parsed.error;
            for (const auto &element : parsed.formula->elements)
                totals[side][QString::fromUtf8(
                    ElementCatalogue::EntryByAtomicNumber(element.atomicNumber).record.symbol)] +=
                    element.count;
        }
    }
    QStringList differences;
    for (const auto &side : totals) {
        for (auto it = side.begin(); it != side.end(); ++it) {
            if (totals[0].value(it.key()) != totals[1].value(it.key()))
                differences << QStringLiteral("%1 %2:%3")
                                   .arg(it.key())
                                   .arg(totals[0].value(it.key()))
                                   .arg(totals[1].value(it.key()));
        }
    }
    differences.removeDuplicates();
    if (differences.isEmpty())
        return {};
    return QStringLiteral("does not balance (") + differences.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

bool IsProse(Field field)
{
    switch (field) {
    case Field::ColourAndState:
    case Field::Discoverers:
    case Field::Occurrence:
    case Field::Uses:
    case Field::IndustrialPreparation:
    case Field::LaboratoryPreparation:
    case Field::ExtendedNotes:
        return true;
    default:
        return false;
    }
}

// A stored value of a record that carries it, with where it stands for the messages.
struct StoredValue
{
    QString where;
    Field field;
    QString value;
};

QList<StoredValue> StoredValues()
{
    QList<StoredValue> values;
    for (const auto &entry : ElementCatalogue::Entries()) {
        for (int number = 1; number <= kFieldCount; ++number) {
            const auto field = static_cast<Field>(number);
            if (!entry.record.Has(field) || IsDerived(field))
                continue;
            values.append({QStringLiteral("%1 field %2")
                               .arg(QString::fromUtf8(entry.record.symbol))
                               .arg(number),
                           field, QString::fromUtf8(entry.record.StoredValue(field))});
        }
    }
    return values;
}

// A line of prose may end in an equation, after two spaces.
const QRegularExpression kEquationAtEnd(QStringLiteral("  (\\S+=\\S+)$"));

// Every fault found, one per line, so that one run lists them all.
void Report(const QStringList &faults)
{
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

} // namespace

class CatalogueStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void equations_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("fault");
        QTest::newRow("balanced") << "2H2O=O2+2H2"
                                  << "";
        QTest::newRow("balanced, several products") << "2KMnO4=K2MnO4+MnO2+O2"
                                                    << "";
        QTest::newRow("coefficient over a hydrate") << "2CuSO4·5H2O=2CuSO4+10H2O"
                                                    << "";
        QTest::newRow("one atom short") << "H2+O2=H2O"
                                        << "does not balance (O 2:1)";
        QTest::newRow("coefficient lost") << "2Na+Cl2=NaCl"
                                          << "does not balance";
        QTest::newRow("two equals signs") << "A=B=C"
                                          << "not one";
        QTest::newRow("zero coefficient") << "0H2+O2=O2"
                                          << "个数不能是 0";
        QTest::newRow("unknown element") << "Xy+O2=XyO2"
                                         << "没有元素符号 Xy";
    }
    void equations()
    {
        QFETCH(QString, equation);
        QFETCH(QString, fault);
        const QString found = EquationFault(equation);
        if (fault.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void everyEquationBalances()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (!IsProse(stored.field))
                continue;
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                const auto match = kEquationAtEnd.match(line);
                const QString prose = match.hasMatch() ? line.left(match.capturedStart()) : line;
                if (prose.contains(QLatin1Char('=')))
                    faults << stored.where +
                                  QStringLiteral(": an equation not after two spaces "
                                                 "at the end: ") +
                                  line;
                if (match.hasMatch()) {
                    const QString fault = EquationFault(match.captured(1));
                    if (!fault.isEmpty())
                        faults << stored.where + QStringLiteral(": ") + match.captured(1) +
                                      QStringLiteral(" ") + fault;
                }
            }
        }
        Report(faults);
    }

    void everyFormulaIsWellFormed()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            QStringList formulas;
            switch (stored.field) {
            case Field::Hydride:
            case Field::Oxide:
            case Field::HighestOxide:
                if (stored.value.trimmed().isEmpty() || stored.value == QStringLiteral("无"))
                    continue;
                formulas << stored.value.trimmed();
                break;
            case Field::OtherCompounds:
                for (const QString &item : stored.value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    formulas << item.section(QLatin1Char('-'), 0, 0);
                break;
            default:
                continue;
            }
            for (const QString &formula : formulas) {
                // The records write formulas plainly: no charge, no spaces, the middle dot.
                const auto parsed = ParseFormula(formula);
                if (!parsed.formula || parsed.formula->charge != 0 ||
                    formula.contains(QRegularExpression(QStringLiteral("[ .*•・]"))))
                    faults << stored.where + QStringLiteral(": ") + formula + QStringLiteral(": ") +
                                  (parsed.formula ? QStringLiteral("not written plainly")
                                                  : parsed.error);
            }
        }
        Report(faults);
    }

    void noFinishedSentencesAndHalfWidthParentheses()
    {
        static const QRegularExpression endsInPunctuation(QStringLiteral("[；，、：。！？]$"));
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                if (line.contains(QChar(0x3002)))
                    faults << stored.where + QStringLiteral(": \"。\" in ") + line;
                if (line.contains(QChar(0xFF08)) || line.contains(QChar(0xFF09)))
                    faults << stored.where + QStringLiteral(": full-width parenthesis in ") + line;
                if (endsInPunctuation.match(line.trimmed()).hasMatch())
                    faults << stored.where + QStringLiteral(": ends in punctuation: ") + line;
            }
        }
        Report(faults);
    }

    void oneWordForOneThing_data()
    {
        QTest::addColumn<QString>("avoided");
        QTest::addColumn<QString>("written");
        QTest::newRow("China") << "中国"
                               << "我国";
        QTest::newRow("degrees, in words") << "摄氏度"
                                           << "℃";
        QTest::newRow("degrees, two characters") << "°C"
                                                 << "℃";
        QTest::newRow("Berzelius") << "贝采里乌斯"
                                   << "贝采利乌斯";
        QTest::newRow("Ramsay") << "拉姆齐"
                                << "拉姆塞";
        QTest::newRow("Priestley, i") << "普里斯特利"
                                      << "普利斯特里";
        QTest::newRow("Priestley, ii") << "普利斯特利"
                                       << "普利斯特里";
        QTest::newRow("Cavendish") << "卡文迪什"
                                   << "卡文迪许";
        QTest::newRow("Scheele") << "舍耳"
                                 << "舍勒";
        QTest::newRow("Klaproth") << "克拉普罗斯"
                                  << "克拉普罗特";
        QTest::newRow("Seaborg") << "西伯格"
                                 << "西博格";
        QTest::newRow("Ghiorso") << "吉奥尔索"
                                 << "吉奥索";
        QTest::newRow("Moissan") << "穆瓦桑"
                                 << "莫瓦桑";
        QTest::newRow("Mendeleev") << "门得列夫"
                                   << "门捷列夫";
        QTest::newRow("Lecoq de Boisbaudran") << "布瓦博德兰"
                                              << "布瓦博德朗";
        QTest::newRow("Wollaston") << "武拉斯顿"
                                   << "沃拉斯顿";
        QTest::newRow("Mosander") << "穆桑德尔"
                                  << "莫桑德尔";
        QTest::newRow("Scotland") << "苏格兰"
                                  << "英国";
        QTest::newRow("former Soviet Union") << "前苏联"
                                             << "苏联";
    }
    void oneWordForOneThing()
    {
        QFETCH(QString, avoided);
        QFETCH(QString, written);
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.value.contains(avoided))
                faults << stored.where + QStringLiteral(": ") + avoided + QStringLiteral(" -> ") +
                              written;
        }
        Report(faults);
    }

    void oneColourAndStatePhrase()
    {
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.field == Field::ColourAndState && stored.value == QStringLiteral("无色气体"))
                faults << stored.where + QStringLiteral(": 无色气体 -> 无色无味气体");
        }
        Report(faults);
    }

    void spacesOnlyWhereTheFormatPutsThem()
    {
        // Fields whose format has spaces of its own; their format test checks them.
        static const QList<Field> kSpacedFormats = {
            Field::MeltingPoint,   Field::BoilingPoint,          Field::OuterElectronConfiguration,
            Field::CommonValences, Field::DiscoveryYearAndPlace, Field::OtherCompounds};
        // A space between two Latin words or numbers ("tung sten") is a space of the words.
        static const QRegularExpression strayInProse(
            QStringLiteral("^ | $|  |[^A-Za-z0-9.] | [^A-Za-z0-9]"));
        QStringList faults;
        for (const StoredValue &stored : StoredValues()) {
            if (stored.value.trimmed().isEmpty() || kSpacedFormats.contains(stored.field))
                continue; // blank values are the ones the window design fixes
            // The two spaces that the window design itself shows.
            if (stored.where == QStringLiteral("Sb field 15") ||
                stored.where == QStringLiteral("He field 32"))
                continue;
            for (const QString &line : stored.value.split(QStringLiteral("\r\n"))) {
                const auto equation = kEquationAtEnd.match(line);
                const QString words =
                    equation.hasMatch() ? line.left(equation.capturedStart()) : line;
                if (strayInProse.match(words).hasMatch())
                    faults << stored.where + QStringLiteral(": stray space in \"") + line +
                                  QLatin1Char('"');
            }
        }
        Report(faults);
    }
};

QTEST_GUILESS_MAIN(CatalogueStyleTest)
#include "tst_catalogue_style.moc"
