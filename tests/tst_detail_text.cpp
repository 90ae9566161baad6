// The rules that turn an element record into its detail text, on small records made here.
#include "catalogue/detail_text.h"
#include "support/text_checks.h"

#include <QTest>

#include <initializer_list>
#include <utility>

using namespace catalogue;

namespace {

using StoredField = std::pair<Field, std::string_view>;

// A record with the given derived fields present and the given stored values.
ElementRecord MakeRecord(int z, std::string_view symbol, std::initializer_list<Field> derived,
                         std::initializer_list<StoredField> stored, bool radioactive = false,
                         HighestOxideLabel label = HighestOxideLabel::Full)
{
    // Each field's enum value, minus one, is both its bit in presentFields and its slot in
    // storedValues. For example, a field of value 17 sets bit 16 and fills slot 16. Every record
    // gets the same Chinese name, so any expected text that shows a name line shows that one.
    ElementRecord record;
    record.atomicNumber = z;
    record.symbol = symbol;
    record.chineseName = "氢";
    record.radioactive = radioactive;
    record.highestOxideLabel = label;
    // Derived fields only get their presence bit. BuildDetailText works out their text from the
    // record, so no stored value is given.
    for (const Field field : derived)
        record.presentFields |= 1u << (static_cast<int>(field) - 1);
    // Stored fields get both the presence bit and the text, so a field with no presence bit never
    // shows even if its slot is filled.
    for (const auto &[field, value] : stored) {
        record.presentFields |= 1u << (static_cast<int>(field) - 1);
        record.storedValues[static_cast<int>(field) - 1] = value;
    }
    return record;
}

// Wraps the std::string result in a QString so QCOMPARE can compare it with UTF-8 literals and
// print readable differences.
QString Text(const ElementRecord &record)
{
    return QString::fromStdString(BuildDetailText(record));
}

} // namespace

class DetailTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect z × 1.673E-27, written with a mantissa in [1, 10) and trailing zeros
    // dropped. At 5 the product is 8.365 and the exponent stays -27. At 6 it is 10.038, so the
    // text becomes 1.0038E-26. The next switch comes between 59 (98.707) and 60 (100.38). At 87
    // the product 145.551 gives 1.45551E-25.
    void protonMass_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1: four digits") << 1 << "1.673E-27";
        QTest::newRow("5: last of exponent 27") << 5 << "8.365E-27";
        QTest::newRow("6: first of exponent 26") << 6 << "1.0038E-26";
        QTest::newRow("10: trailing zero dropped") << 10 << "1.673E-26";
        QTest::newRow("11") << 11 << "1.8403E-26";
        QTest::newRow("59: last of exponent 26") << 59 << "9.8707E-26";
        QTest::newRow("60: first of exponent 25") << 60 << "1.0038E-25";
        QTest::newRow("87: six digits") << 87 << "1.45551E-25";
        QTest::newRow("100: zeros dropped") << 100 << "1.673E-25";
        QTest::newRow("105") << 105 << "1.75665E-25";
        QTest::newRow("112") << 112 << "1.87376E-25";
        QTest::newRow("118: largest") << 118 << "1.97414E-25";
    }
    // ProtonMassText takes the atomic number alone, so no record is built here.
    void protonMass()
    {
        QFETCH(int, z);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(ProtonMassText(z)), expected);
    }

    // The rows expect z × 1.007 in plain decimals with trailing zeros dropped. For example 10 ×
    // 1.007 = 10.070 gives 10.07, 100 gives 100.700 and so 100.7, and 111 gives 111.777.
    void protonRelativeMass_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "1.007";
        QTest::newRow("10: trailing zero dropped") << 10 << "10.07";
        QTest::newRow("11") << 11 << "11.077";
        QTest::newRow("88") << 88 << "88.616";
        QTest::newRow("100: two zeros dropped") << 100 << "100.7";
        QTest::newRow("110") << 110 << "110.77";
        QTest::newRow("111") << 111 << "111.777";
    }
    void protonRelativeMass()
    {
        QFETCH(int, z);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(ProtonRelativeMassText(z)), expected);
    }

    // The z column only sets the record's atomic number; the result comes from the stored relative
    // atomic mass. A bracketed value is a mass number and is used as it stands without its
    // brackets. A decimal is rounded to a whole number, with an exact half going to the even
    // neighbour. So 178.5 gives 178, 3.5 gives 4, and 4.500 counts as an exact half and gives 4,
    // while 2.501 gives 3.
    void molarMass_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<bool>("radioactive");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mass number, Tc") << 43 << "[98]" << true << "98";
        QTest::newRow("mass number, Ra") << 88 << "[226]" << true << "226";
        QTest::newRow("mass number, Fm") << 100 << "[257]" << true << "257";
        QTest::newRow("mass number, Db") << 105 << "[262]" << true << "262";
        QTest::newRow("mass number, 111") << 111 << "[272]" << true << "272";
        QTest::newRow("radioactive decimal, U") << 92 << "238.0" << true << "238";
        QTest::newRow("radioactive decimal, Pa") << 91 << "231.0" << true << "231";
        QTest::newRow("half to even, down") << 72 << "178.5" << false << "178";
        QTest::newRow("half to even, down again") << 66 << "162.5" << false << "162";
        QTest::newRow("half to even, up") << 1 << "3.5" << false << "4";
        QTest::newRow("half with trailing zeros") << 1 << "4.500" << false << "4";
        QTest::newRow("just above half") << 1 << "2.501" << false << "3";
        QTest::newRow("above half") << 29 << "63.55" << false << "64";
        QTest::newRow("below half") << 3 << "6.941" << false << "7";
        QTest::newRow("small fraction") << 1 << "1.008" << false << "1";
        QTest::newRow("whole with zero") << 79 << "197.0" << false << "197";
        QTest::newRow("carries into tens") << 11 << "22.99" << false << "23";
    }
    // The mass text is held in a named std::string, so the string_view handed to MakeRecord points
    // at text that lives for the whole test.
    void molarMass()
    {
        QFETCH(int, z);
        QFETCH(QString, mass);
        QFETCH(bool, radioactive);
        QFETCH(QString, expected);
        const std::string massText = mass.toStdString();
        const ElementRecord record =
            MakeRecord(z, "X", {}, {{Field::RelativeAtomicMass, massText}}, radioactive);
        QCOMPARE(QString::fromStdString(MolarMassText(record)), expected);
    }

    // The one unit rule: the unit after each number, before a form's name and a note.
    void units_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("density of a solid") << 17 << false << "7.874"
                                            << "密度：7.874 g/cm³";
        QTest::newRow("density of a gas, per litre") << 17 << true << "0.0899"
                                                     << "密度：0.0899 g/L";
        QTest::newRow("density of forms, each with its unit")
            << 17 << false << "3.51(金刚石)/2.25(石墨)"
            << "密度：3.51 g/cm³(金刚石)/2.25 g/cm³(石墨)";
        QTest::newRow("melting point") << 18 << false << "1538.0"
                                       << "熔点：1538.0 ℃";
        QTest::newRow("below zero") << 18 << true << "-259.16"
                                    << "熔点：-259.16 ℃";
        QTest::newRow("a note after the unit") << 19 << false << "3825.0 升华"
                                               << "沸点：3825.0 ℃ 升华";
        QTest::newRow("under pressure") << 18 << true << "-272.2 加压下"
                                        << "熔点：-272.2 ℃ 加压下";
        QTest::newRow("a named form and a note") << 18 << false << "44.1(白磷)/590.0(红磷) 估计"
                                                 << "熔点：44.1 ℃(白磷)/590.0 ℃(红磷) 估计";
        QTest::newRow("radius in angstrom, as stored") << 23 << false << "1.72"
                                                       << "原子半径：1.72 Å";
        QTest::newRow("an empty value stays empty") << 17 << false << ""
                                                    << "密度：";
        QTest::newRow("an empty radius stays empty") << 23 << false << ""
                                                     << "原子半径：";
        QTest::newRow("no unit for a period") << 11 << false << "4"
                                              << "所属周期：4";
        QTest::newRow("no unit for valences") << 24 << false << "+2,+3"
                                              << "常见化合价：+2,+3";
        QTest::newRow("proton mass in kg, computed") << 9 << false << ""
                                                     << "质子质量：1.8403E-26 kg";
        QTest::newRow("molar mass in g/mol, computed") << 13 << false << ""
                                                       << "摩尔质量：23 g/mol";
    }
    // IsDerived picks how the field is made present. A derived field gets only its bit, and a
    // stored field gets the row's text, so each record holds exactly one present field and the
    // detail text is that one line.
    void units()
    {
        QFETCH(int, field);
        QFETCH(bool, gas);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const std::string storedText = stored.toStdString();
        auto record = IsDerived(Field(field))
                          ? MakeRecord(11, "Na", {Field(field)}, {})
                          : MakeRecord(11, "Na", {}, {{Field(field), storedText}});
        // The relative atomic mass goes into its slot without a presence bit. It adds no line, but
        // the molar mass row reads it: Na's 22.99 rounds to 23.
        record.storedValues[static_cast<int>(Field::RelativeAtomicMass) - 1] = "22.99";
        // The gas flag is what switches density from g/cm³ to g/L in the rows.
        record.gas = gas;
        QCOMPARE(Text(record), expected);
    }

    // The label choice stored on the record picks between the two labels for the same field.
    // MakeRecord defaults to Full, so beryllium gets the longer label.
    void highestOxideLabels()
    {
        const auto hydrogen =
            MakeRecord(1, "H", {}, {{Field::HighestOxide, "H2O"}}, false, HighestOxideLabel::Short);
        const auto beryllium = MakeRecord(4, "Be", {}, {{Field::HighestOxide, "BeO"}});
        QCOMPARE(Text(hydrogen), "最高价氧化物：H2O");
        QCOMPARE(Text(beryllium), "最高价氧化物化学式：BeO");
    }

    // The rows expect " *" after the symbol from atomic number 95 on, with 94 as the last unmarked
    // element.
    void symbolMarkFrom95_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("expected");
        QTest::newRow("94: no mark") << 94 << "Pu"
                                     << "元素符号：Pu";
        QTest::newRow("95: marked") << 95 << "Am"
                                    << "元素符号：Am *";
        QTest::newRow("110: marked") << 110 << "Ds"
                                     << "元素符号：Ds *";
        QTest::newRow("118: marked") << 118 << "Og"
                                     << "元素符号：Og *";
    }
    void symbolMarkFrom95()
    {
        QFETCH(int, z);
        QFETCH(QString, symbol);
        QFETCH(QString, expected);
        const std::string symbolText = symbol.toStdString();
        QCOMPARE(Text(MakeRecord(z, symbolText, {Field::Symbol}, {})), expected);
    }

    // Whitespace-only and space-ended values are kept byte for byte after the colon, and lines are
    // joined with "\r\n". Any trimming would change the compared string.
    void blankValuesFollowTheColonUnchanged()
    {
        const auto record = MakeRecord(26, "Fe", {},
                                       {{Field::Hydride, " "},
                                        {Field::AtomicRadius, ""},
                                        {Field::CommonValences, ""},
                                        {Field::DiscoveryYearAndPlace, "     "},
                                        {Field::ExtendedNotes, "以空格结尾 "}});
        QCOMPARE(Text(record), "氢化物： \r\n原子半径：\r\n常见化合价：\r\n发现时间和地点：     "
                               "\r\n扩展介绍：以空格结尾 ");
    }

    // A stored "\r\n" is passed through, so the second line of the uses value appears without a
    // label of its own. Colons inside values, and the double space, are left as written.
    void continuationLinesAndSubEntries()
    {
        const auto record = MakeRecord(
            9, "F", {},
            {{Field::Uses, "用于制造含氟牙膏\r\n聚四氟乙烯(塑料王)：一种不粘锅内层的涂料"},
             {Field::IndustrialPreparation, "电解  2HF=H2+F2"},
             {Field::ExtendedNotes, "碘酒：消毒用"}});
        QCOMPARE(Text(record), "元素用途：用于制造含氟牙膏\r\n"
                               "聚四氟乙烯(塑料王)：一种不粘锅内层的涂料\r\n"
                               "工业制法：电解  2HF=H2+F2\r\n"
                               "扩展介绍：碘酒：消毒用");
    }

    // The expected text interleaves the stored relative atomic mass and period with the derived
    // lines. So lines come in one sequence over all fields rather than derived ones first. Numbers
    // here are for z = 11: 1.8403E-26 kg, 11.077, and 22.99 rounded to 23.
    void derivedFieldsInOrderWithoutTrailingBreak()
    {
        const auto record =
            MakeRecord(11, "Na",
                       {Field::AtomicNumber, Field::Symbol, Field::ChineseName, Field::ProtonCount,
                        Field::ElectronCount, Field::NuclearCharge, Field::ProtonMass,
                        Field::ProtonRelativeMass, Field::MolarMass},
                       {{Field::RelativeAtomicMass, "22.99"}, {Field::Period, "3"}});
        const QString text = Text(record);
        QCOMPARE(text, "原子序数：11\r\n元素符号：Na\r\n元素中文名称：氢\r\n相对原子质量：22.99\r\n"
                       "核内质子数：11\r\n核外电子数：11\r\n核电荷数：11\r\n"
                       "质子质量：1.8403E-26 kg\r\n质子相对质量：11.077\r\n所属周期：3\r\n"
                       "摩尔质量：23 g/mol");
        // The last line carries no break; the separator goes only between lines.
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
    }

    // None of the fields one to ten is present, so the text starts at the period line. The
    // bracketed mass [263] still feeds the molar mass, giving 263.
    void recordWithoutFieldsOneToTenBeginsAtThePeriod()
    {
        auto record = MakeRecord(106, "Sg", {Field::MolarMass},
                                 {{Field::Period, "7"}, {Field::Group, "VIB"}}, true);
        // The mass number is kept without a line of its own; the molar mass still follows it.
        record.storedValues[static_cast<int>(Field::RelativeAtomicMass) - 1] = "[263]";
        QCOMPARE(Text(record), "所属周期：7\r\n所属族数：VIB\r\n摩尔质量：263 g/mol");
    }

    void labelsAreGbk()
    {
        // Field values run from 1 to kFieldCount, and each is checked under both label choices. A
        // failure message names the field number.
        for (int number = 1; number <= kFieldCount; ++number) {
            for (const auto choice : {HighestOxideLabel::Full, HighestOxideLabel::Short}) {
                const auto label = FieldLabel(static_cast<Field>(number), choice);
                QVERIFY2(test_support::EncodableInGbk(
                             QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))),
                         qPrintable(QString::number(number)));
            }
        }
        // The label colon is taken as its first three bytes, the UTF-8 length of the full-width
        // colon.
        QVERIFY(test_support::EncodableInGbk(QString::fromUtf8(kLabelColon.data(), 3)));
        QVERIFY(!test_support::EncodableInGbk(QStringLiteral("😀"))); // the check can fail
    }
};

// Runs with a non-GUI application object, since only text and plain values are checked.
QTEST_GUILESS_MAIN(DetailTextTest)
#include "tst_detail_text.moc"
