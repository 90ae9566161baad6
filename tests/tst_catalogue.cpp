// Rules over the whole catalogue: its 118 records, their fields, values and texts.
#include "catalogue/catalogue.h"
#include "catalogue_expectations.h"
#include "support/element_lookup.h"
#include "support/text_checks.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace catalogue;

using test_support::AtomicNumberOf;

namespace {

QStringList Words(std::string_view text)
{
    // Runs of spaces produce no empty words, so expectation lists may be spaced freely.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString Value(const ElementRecord &record, Field field)
{
    // The field's value as the record stores it, decoded from UTF-8.
    return QString::fromUtf8(record.StoredValue(field));
}

QStringList DetailLines(int z)
{
    // The detail text is split at CRLF, so a value that holds a line break adds a line of its own.
    return QString::fromStdString(BuildDetailText(ElementCatalogue::EntryByAtomicNumber(z).record))
        .split(QStringLiteral("\r\n"));
}

// Lines a text takes at a width, a CJK character being 12 pixels wide and an ASCII one 6;
// lines break at CJK characters and at the spaces between ASCII words.
int WrappedLines(const QString &line, int width)
{
    // A token is a run of printable ASCII (one word), a single space, or a single non-ASCII
    // character. Characters in none of these classes, such as CR or a tab, match no token and take
    // no width.
    static const QRegularExpression token(QStringLiteral("[\\x21-\\x7e]+| |[^\\x00-\\x7f]"));
    int lines = 1;
    int x = 0;
    for (auto it = token.globalMatch(line); it.hasNext();) {
        const QString piece = it.next().captured();
        // A token is ASCII or not as a whole, so its first character decides its width.
        const bool ascii = piece.at(0).unicode() < 0x80;
        int advance = (ascii ? 6 : 12) * static_cast<int>(piece.size());
        // A space adds width but never starts a new line, so it can end a line past `width`
        // without counting.
        if (piece == QLatin1String(" ")) {
            x += advance;
            continue;
        }
        if (x > 0 && x + advance > width) {
            ++lines;
            x = 0;
        }
        // For example, "abcdefghijkl" at width 36 has an advance of 72. This takes one extra line,
        // leaving 36 on the second line.
        while (advance > width) { // a word wider than the line breaks anywhere
            advance -= width;
            ++lines;
        }
        x += advance;
    }
    return lines;
}

} // namespace

// Checks the catalogue's data directly, without any window, against the fixed lists in
// catalogue_expectations.h.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void elementsInOrderWithTheirNames()
    {
        const auto entries = ElementCatalogue::Entries();
        QCOMPARE(entries.size(), std::size_t{118});
        // Each item reads "number symbol name", and items are separated by ", ".
        const QStringList items =
            QString::fromUtf8(expectations::kElementList).split(QStringLiteral(", "));
        QCOMPARE(items.size(), 118);
        QSet<QString> symbols;
        for (int z = 1; z <= 118; ++z) {
            const QStringList parts = items[z - 1].split(QLatin1Char(' '));
            const ElementRecord &record = ElementCatalogue::EntryByAtomicNumber(z).record;
            // Comparing addresses shows that the lookup by atomic number returns the entry stored
            // at index z - 1 of Entries().
            QCOMPARE(&ElementCatalogue::EntryByAtomicNumber(z), &entries[z - 1]);
            QCOMPARE(record.atomicNumber, z);
            QCOMPARE(parts[0].toInt(), z);
            QCOMPARE(QString::fromUtf8(record.symbol), parts[1]);
            // value(2) gives an empty string when an item has no name, so a record without a
            // Chinese name must store an empty name.
            QCOMPARE(QString::fromUtf8(record.chineseName), parts.value(2));
            symbols.insert(parts[1]);
        }
        // All 118 symbols are distinct.
        QCOMPARE(symbols.size(), 118);
    }

    // A main-grid element has its period and column, with place 0. A series element has column 0
    // and its place, from 0 to 14, along its row.
    void positions_data()
    {
        using Area = TablePosition::Area;
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("place");
        QTest::newRow("H") << 1 << int(Area::MainGrid) << 1 << 1 << 0;
        QTest::newRow("He") << 2 << int(Area::MainGrid) << 1 << 18 << 0;
        QTest::newRow("B") << 5 << int(Area::MainGrid) << 2 << 13 << 0;
        QTest::newRow("Al") << 13 << int(Area::MainGrid) << 3 << 13 << 0;
        QTest::newRow("Ba") << 56 << int(Area::MainGrid) << 6 << 2 << 0;
        QTest::newRow("La") << 57 << int(Area::LanthanideRow) << 6 << 0 << 0;
        QTest::newRow("Lu") << 71 << int(Area::LanthanideRow) << 6 << 0 << 14;
        QTest::newRow("Hf") << 72 << int(Area::MainGrid) << 6 << 4 << 0;
        QTest::newRow("Ac") << 89 << int(Area::ActinideRow) << 7 << 0 << 0;
        QTest::newRow("Lr") << 103 << int(Area::ActinideRow) << 7 << 0 << 14;
        QTest::newRow("Rf") << 104 << int(Area::MainGrid) << 7 << 4 << 0;
        QTest::newRow("Cn") << 112 << int(Area::MainGrid) << 7 << 12 << 0;
        QTest::newRow("Nh") << 113 << int(Area::MainGrid) << 7 << 13 << 0;
        QTest::newRow("Ts") << 117 << int(Area::MainGrid) << 7 << 17 << 0;
        QTest::newRow("Og") << 118 << int(Area::MainGrid) << 7 << 18 << 0;
    }
    void positions()
    {
        QFETCH(int, z);
        QFETCH(int, area);
        QFETCH(int, period);
        QFETCH(int, column);
        QFETCH(int, place);
        const TablePosition expected{static_cast<TablePosition::Area>(area), period, column, place};
        QCOMPARE(ElementCatalogue::EntryByAtomicNumber(z).position, expected);
    }

    // Each main-grid cell holds at most one element, and column 3 of periods 6 and 7 stays empty.
    void noCellUsedTwiceAndTheGapsStayEmpty()
    {
        QSet<QPair<int, int>> cells;
        QSet<QPair<int, int>> places;
        for (const auto &entry : ElementCatalogue::Entries()) {
            const TablePosition &p = entry.position;
            if (p.area == TablePosition::Area::MainGrid) {
                QVERIFY(p.period >= 1 && p.period <= 7 && p.column >= 1 && p.column <= 18);
                QVERIFY2(!cells.contains({p.period, p.column}), entry.record.symbol.data());
                cells.insert({p.period, p.column});
                QVERIFY(!(p.period >= 6 && p.column == 3));
            } else {
                QVERIFY(p.place >= 0 && p.place <= 14);
                places.insert({int(p.area), p.place});
            }
        }
        QCOMPARE(cells.size(), 88); // every cell of the 18 columns but column 3 of periods 6, 7
        // The two series rows hold 15 places each, which makes 30. Added to the 88 cells, that
        // gives all 118 elements.
        QCOMPARE(places.size(), 30);
    }

    void categoriesInLegendOrder()
    {
        // Categories are compared in legend order, by index, against the expected list.
        QCOMPARE(int(expectations::kCategories.size()), kCategoryCount);
        int total = 0;
        for (int i = 0; i < kCategoryCount; ++i) {
            const auto &expected = expectations::kCategories[std::size_t(i)];
            const ElementCategory category = kCategories[std::size_t(i)].category;
            QCOMPARE(QString::fromUtf8(CategoryIdentifier(category)),
                     QString::fromUtf8(expected.identifier));
            QSet<QString> members;
            for (const auto &entry : ElementCatalogue::Entries()) {
                if (entry.category == category)
                    members.insert(QString::fromUtf8(entry.record.symbol));
            }
            // A category must have exactly the expected count, and each listed symbol must be
            // among its members. The list may name only some of them.
            QCOMPARE(members.size(), expected.count);
            for (const QString &symbol : Words(expected.symbols))
                QVERIFY2(members.contains(symbol), qPrintable(symbol));
            total += int(members.size());
        }
        // The counts must add up to 118.
        QCOMPARE(total, 118);
        QCOMPARE(QString::fromUtf8(CategoryName(ElementCategory::NobleGas)),
                 QStringLiteral("稀有气体"));
        QCOMPARE(QString::fromUtf8(CategoryName(ElementCategory::Halogen)),
                 QStringLiteral("卤族元素"));
    }

    void categoriesFollowThePositionsWhereTheyShould()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const TablePosition &p = entry.position;
            // Both directions are checked. An element is a transition metal exactly when it sits
            // in main-grid columns 3 to 12, and likewise the two series categories hold exactly
            // the elements in their rows.
            const bool transition =
                p.area == TablePosition::Area::MainGrid && p.column >= 3 && p.column <= 12;
            QCOMPARE(entry.category == ElementCategory::TransitionMetal, transition);
            QCOMPARE(entry.category == ElementCategory::Lanthanide,
                     p.area == TablePosition::Area::LanthanideRow);
            QCOMPARE(entry.category == ElementCategory::Actinide,
                     p.area == TablePosition::Area::ActinideRow);
        }
    }

    void radioactiveSet()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            // Exactly z 43, z 61 and every z from 84 up are radioactive.
            QCOMPARE(entry.record.radioactive, z == 43 || z == 61 || z >= 84);
        }
    }

    void fieldsPresentAsTheRecordsCarryThem()
    {
        QHash<int, QSet<int>> absent;
        for (const auto &row : expectations::kAbsentFields) {
            for (const QString &symbol : Words(row.symbols))
                absent[AtomicNumberOf(symbol)] = QSet<int>(row.fields.begin(), row.fields.end());
        }
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            for (int field = 1; field <= kFieldCount; ++field) {
                QVERIFY2(record.Has(Field(field)) != absent[record.atomicNumber].contains(field),
                         qPrintable(QStringLiteral("%1 field %2")
                                        .arg(QString::fromUtf8(record.symbol))
                                        .arg(field)));
            }
        }
    }

    // Rows give ranges of atomic numbers and the fields whose stored value in that range must be
    // exactly the given text, which may be only spaces or empty.
    void blankValuesExactlyWhereListed()
    {
        QHash<QPair<int, int>, QString> blanks;
        for (const auto &row : expectations::kBlankValues) {
            for (int z = row.firstZ; z <= row.lastZ; ++z) {
                for (const int field : row.fields)
                    blanks[{z, field}] = QString::fromUtf8(row.value);
            }
        }
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            for (int number = 1; number <= kFieldCount; ++number) {
                const Field field(static_cast<Field>(number));
                // Absent fields and derived fields store no text of their own, so they are
                // skipped.
                if (!record.Has(field) || IsDerived(field))
                    continue;
                const QString where =
                    QStringLiteral("%1 field %2").arg(QString::fromUtf8(record.symbol)).arg(number);
                const QString value = Value(record, field);
                const QPair<int, int> key(record.atomicNumber, number);
                if (blanks.contains(key))
                    QVERIFY2(value == blanks.value(key), qPrintable(where));
                else
                    QVERIFY2(!value.trimmed().isEmpty(), qPrintable(where));
            }
        }
    }

    void noPlaceholderLeft()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const QString text = QString::fromStdString(BuildDetailText(entry.record));
            // The placeholder text must appear in no detail text.
            QVERIFY2(!text.contains(QStringLiteral("待补充")), entry.record.symbol.data());
        }
    }

    void periodAndGroupFollowThePosition()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            const TablePosition &p = entry.position;
            // Series elements all belong to group IIIB. Other elements take their group from their
            // column.
            const QString group = p.area == TablePosition::Area::MainGrid
                                      ? QString::fromUtf8(GroupName(p.column))
                                      : QStringLiteral("IIIB");
            QCOMPARE(Value(record, Field::Period), QString::number(p.period));
            QCOMPARE(Value(record, Field::Group), group);
        }
    }

    void shellsAddUpToTheAtomicNumber()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            if (!record.Has(Field::ShellOccupancy))
                continue;
            const QString shells = Value(record, Field::ShellOccupancy);
            // Only comma-separated whole numbers are allowed, with no spaces.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(,\\d+)*$")).match(shells).hasMatch(),
                     qPrintable(shells));
            int sum = 0;
            for (const QString &count : shells.split(QLatin1Char(',')))
                sum += count.toInt();
            // For example, Fe's "2,8,14,2" adds up to 26.
            QCOMPARE(sum, record.atomicNumber);
        }
    }

    void valuesInTheirFormats_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("pattern");
        // A decimal may have no fraction, but any fraction it has must end in a nonzero digit. A
        // temperature always has a decimal point.
        const QString decimal = QStringLiteral("-?\\d+(\\.\\d*[1-9])?");
        const QString temperature = QStringLiteral("-?\\d+\\.\\d+");
        // A value may be followed by a bracketed form name, and then by a second value with its
        // own form name after "/". An example is S's two melting points.
        auto forms = [](const QString &value) {
            return QStringLiteral("%1(\\([^()/]+\\))?(/%1\\([^()/]+\\))?").arg(value);
        };
        QTest::newRow("4 English name") << 4 << "[A-Z][a-z]+";
        // Four significant digits as IUPAC abridges them; lithium's natural spread allows
        // only three (6.94).
        QTest::newRow("5 relative atomic mass")
            << 5 << "\\[\\d+\\]|6\\.94|(?=[\\d.]{5}$)(0\\.0*)?[1-9][\\d.]*";
        // The trailing "|" admits an empty value.
        QTest::newRow("17 density") << 17 << forms(decimal) + "|";
        QTest::newRow("18 melting point") << 18 << forms(temperature) + "( \\S+)?|";
        QTest::newRow("19 boiling point") << 19 << forms(temperature) + "( \\S+)?|";
        QTest::newRow("20 outer electrons") << 20 << "\\d[spdf]\\d+( \\d[spdf]\\d+)*";
        QTest::newRow("23 atomic radius") << 23 << decimal + "|";
        QTest::newRow("24 valences") << 24 << "(0|[+-]\\d(,[+-]\\d)*)( \\S.*)?|";
        // A discovery value is a year, five spaces and a place; or a text that starts with neither
        // a digit nor a space; or exactly five spaces.
        QTest::newRow("26 discovery") << 26 << "\\d{4}     \\S+|[^\\d ]\\S*| {5}";
        QTest::newRow("31 compounds") << 31 << "\\S+-\\S+( \\S+-\\S+)*| ?";
    }
    void valuesInTheirFormats()
    {
        QFETCH(int, field);
        QFETCH(QString, pattern);
        // The pattern is wrapped and anchored, so each alternative must match the whole value and
        // not just a part of it.
        const QRegularExpression format(QStringLiteral("^(%1)$").arg(pattern));
        QVERIFY(format.isValid());
        for (const auto &entry : ElementCatalogue::Entries()) {
            if (!entry.record.Has(Field(field)))
                continue;
            const QString value = Value(entry.record, Field(field));
            QVERIFY2(format.match(value).hasMatch(),
                     qPrintable(QStringLiteral("%1: \"%2\"")
                                    .arg(QString::fromUtf8(entry.record.symbol), value)));
        }
    }

    void molarMassIsTheMassAsAWholeNumber()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const ElementRecord &record = entry.record;
            if (!record.Has(Field::MolarMass))
                continue;
            QString mass = Value(record, Field::RelativeAtomicMass);
            // The relative mass is stored even for elements whose text shows no mass line, because
            // the molar mass is derived from it.
            QVERIFY2(!mass.isEmpty(), record.symbol.data()); // kept also where it has no line
            // A bracketed mass number is unwrapped. For example, "[294]" becomes 294, and the
            // molar mass must then be 294.
            if (mass.startsWith(QLatin1Char('[')))
                mass = mass.mid(1, mass.size() - 2);
            const int molar = QString::fromUtf8(MolarMassText(record)).toInt();
            // The molar mass must be within 0.5 of the mass, meaning it is the mass rounded to a
            // whole number.
            QVERIFY2(std::abs(molar - mass.toDouble()) <= 0.5, record.symbol.data());
            // The molar mass line is checked only for elements whose mass field is present.
            if (record.Has(Field::RelativeAtomicMass))
                QVERIFY(DetailLines(record.atomicNumber)
                            .contains(QStringLiteral("摩尔质量：%1 g/mol").arg(molar)));
        }
    }

    void pinyinOfEveryName()
    {
        // One syllable, lower case, one tone mark over a vowel.
        static const QRegularExpression syllable(
            QStringLiteral("^[a-zü]*[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ][a-zü]*$"));
        for (const auto &entry : ElementCatalogue::Entries()) {
            const QString pinyin = QString::fromUtf8(entry.record.pinyin);
            // An element without a Chinese name must have no pinyin.
            if (entry.record.chineseName.empty())
                QVERIFY(pinyin.isEmpty());
            else
                QVERIFY2(syllable.match(pinyin).hasMatch(), qPrintable(pinyin));
        }
        QCOMPARE(QString::fromUtf8(ElementCatalogue::EntryByAtomicNumber(26).record.pinyin), "tiě");
        QCOMPARE(QString::fromUtf8(ElementCatalogue::EntryByAtomicNumber(13).record.pinyin), "lǚ");
        QCOMPARE(QString::fromUtf8(ElementCatalogue::EntryByAtomicNumber(104).record.pinyin), "lú");
    }

    void decimalMassUnlessRadioactive()
    {
        // Only radioactive elements may give a bracketed mass number. Some radioactive ones give a
        // decimal, such as U's "238.0".
        for (const auto &entry : ElementCatalogue::Entries()) {
            const QString mass = Value(entry.record, Field::RelativeAtomicMass);
            if (!entry.record.radioactive)
                QVERIFY2(!mass.startsWith(QLatin1Char('[')), entry.record.symbol.data());
        }
    }

    void recordsGivenInFull()
    {
        for (const auto &record : expectations::kFullRecords) {
            QStringList expected;
            for (const auto line : record.lines)
                expected << QString::fromUtf8(line);
            QCOMPARE(DetailLines(record.z), expected);
        }
        const QStringList fermium = DetailLines(100);
        QCOMPARE(fermium.size(), int(expectations::kFermiumLines.size()));
        for (int i = 0; i < fermium.size(); ++i) {
            const QString expected = QString::fromUtf8(expectations::kFermiumLines[std::size_t(i)]);
            // This expected line is a pattern. The line must start with the label and end with
            // "等", and be more than five characters long, so that at least one name stands between
            // them.
            if (expected == QStringLiteral("发现人：*等")) {
                QVERIFY(fermium[i].startsWith(QStringLiteral("发现人：")));
                QVERIFY(fermium[i].endsWith(QStringLiteral("等")) && fermium[i].size() > 5);
            } else {
                QCOMPARE(fermium[i], expected);
            }
        }
        const QStringList radium = DetailLines(88);
        // Radium is checked for its total of 32 lines, but only its first lines are compared word
        // for word.
        QCOMPARE(radium.size(), 32);
        for (int i = 0; i < int(expectations::kRadiumFirstLines.size()); ++i)
            QCOMPARE(radium[i], QString::fromUtf8(expectations::kRadiumFirstLines[std::size_t(i)]));
    }

    // Each row is one line that must appear, whole and exactly, among the element's detail lines.
    void telling_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("line");
        QTest::newRow("H short oxide label") << 1 << "最高价氧化物：H2O";
        QTest::newRow("Be full oxide label") << 4 << "最高价氧化物化学式：BeO";
        QTest::newRow("Pu unmarked") << 94 << "元素符号：Pu";
        QTest::newRow("Am marked") << 95 << "元素符号：Am *";
        QTest::newRow("Ds marked") << 110 << "元素符号：Ds *";
        QTest::newRow("Ds named") << 110 << "元素中文名称：钅达";
        QTest::newRow("Og marked") << 118 << "元素符号：Og *";
        QTest::newRow("Og named") << 118 << "元素中文名称：气奥";
        QTest::newRow("Tc molar mass") << 43 << "摩尔质量：98 g/mol";
        QTest::newRow("U molar mass") << 92 << "摩尔质量：238 g/mol";
        QTest::newRow("Ra molar mass") << 88 << "摩尔质量：226 g/mol";
        QTest::newRow("Sg molar mass, no mass line") << 106 << "摩尔质量：263 g/mol";
        QTest::newRow("Bh molar mass, no mass line") << 107 << "摩尔质量：264 g/mol";
        QTest::newRow("Cn molar mass, no mass line") << 112 << "摩尔质量：277 g/mol";
        QTest::newRow("Nh mass number") << 113 << "相对原子质量：[286]";
        QTest::newRow("Fl mass number") << 114 << "相对原子质量：[289]";
        QTest::newRow("Mc mass number") << 115 << "相对原子质量：[290]";
        QTest::newRow("Lv mass number") << 116 << "相对原子质量：[293]";
        QTest::newRow("Ts mass number") << 117 << "相对原子质量：[294]";
        QTest::newRow("Og mass number") << 118 << "相对原子质量：[294]";
        QTest::newRow("Og molar mass") << 118 << "摩尔质量：294 g/mol";
        QTest::newRow("Nh group") << 113 << "所属族数：IIIA";
        QTest::newRow("Og group") << 118 << "所属族数：0";
        QTest::newRow("nuclear charge") << 26 << "核电荷数：26";
        QTest::newRow("U mass") << 92 << "相对原子质量：238.0";
        QTest::newRow("Hf molar mass") << 72 << "摩尔质量：178 g/mol";
        QTest::newRow("Dy molar mass") << 66 << "摩尔质量：162 g/mol";
        QTest::newRow("He blank hydride") << 2 << "氢化物： ";
        QTest::newRow("Fe five-space discovery") << 26 << "发现时间和地点：     ";
        QTest::newRow("Zn place alone") << 30 << "发现时间和地点：德国";
        QTest::newRow("F uses, first line")
            << 9
            << "元素用途：主要用于制造六氟化铀(铀浓缩)、六氟化硫(高压开关设备的绝缘气体)"
               "、含氟聚合物和制冷剂；也用于制造含氟牙膏";
        QTest::newRow("F uses, continuation")
            << 9
            << "聚四氟乙烯(塑料王)"
               "：产量最大的含氟聚合物，用作化工设备的防腐衬里、密封件和不粘锅涂层";
        QTest::newRow("Ra group") << 88 << "所属族数：IIA";
        QTest::newRow("H density of a gas, per litre") << 1 << "密度：0.08988 g/L";
        QTest::newRow("Rn density of a gas, per litre") << 86 << "密度：9.73 g/L";
        QTest::newRow("Br density of a liquid") << 35 << "密度：3.119 g/cm³";
        QTest::newRow("Fe density") << 26 << "密度：7.874 g/cm³";
        QTest::newRow("Fe melting point") << 26 << "熔点：1538.0 ℃";
        QTest::newRow("H boiling point below zero") << 1 << "沸点：-252.88 ℃";
        QTest::newRow("C sublimation point") << 6 << "沸点：3825.0 ℃ 升华";
        QTest::newRow("He melting point under pressure") << 2 << "熔点：-272.2 ℃ 加压下";
        QTest::newRow("S two forms, each with its unit")
            << 16 << "熔点：112.8 ℃(斜方硫)/119.0 ℃(单斜硫)";
        QTest::newRow("P one form named") << 15 << "沸点：280.5 ℃(白磷)";
        QTest::newRow("Fe radius in angstrom, as stored") << 26 << "原子半径：1.72 Å";
        QTest::newRow("H proton mass") << 1 << "质子质量：1.673E-27 kg";
        QTest::newRow("Fe molar mass") << 26 << "摩尔质量：56 g/mol";
        QTest::newRow("Fm density stays empty") << 100 << "密度：";
    }
    void telling()
    {
        QFETCH(int, z);
        QFETCH(QString, line);
        QVERIFY2(DetailLines(z).contains(line), qPrintable(line));
    }

    void gasesAreThoseThatBoilBelowZero()
    {
        QStringList gases;
        for (const auto &entry : ElementCatalogue::Entries()) {
            if (entry.record.gas)
                gases << QString::fromUtf8(entry.record.symbol);
        }
        // Entries are in order of atomic number, so the flagged symbols come out in that order.
        QCOMPARE(gases.join(QLatin1Char(' ')), QStringLiteral("H He N O F Ne Cl Ar Kr Xe Rn"));
    }

    void heliumEndsWithASpaceAndNoTextWithABreak()
    {
        // Helium's text ends with a space.
        QVERIFY(DetailLines(2).last().endsWith(QLatin1Char(' ')));
        for (const auto &entry : ElementCatalogue::Entries()) {
            const std::string text = BuildDetailText(entry.record);
            // No text may end with a LF or start with a CR.
            QVERIFY(!text.ends_with('\n') && !text.starts_with('\r'));
        }
        const QStringList fluorine = DetailLines(9);
        const int uses = int(fluorine.indexOf(QRegularExpression(QStringLiteral("元素用途：.*"))));
        // Fluorine's uses take two lines, so the line two after the uses line is the next field.
        QVERIFY(fluorine[uses + 2].startsWith(QStringLiteral("工业制法：")));
    }

    void continuationLinesOnlyWhereListed()
    {
        const QStringList uses = Words(expectations::kUsesOverTwoLines);
        const QStringList notes = Words(expectations::kNotesOverTwoLines);
        for (const auto &entry : ElementCatalogue::Entries()) {
            const QString symbol = QString::fromUtf8(entry.record.symbol);
            for (int number = 1; number <= kFieldCount; ++number) {
                const QString value = Value(entry.record, Field(number));
                // Only field 28 for the symbols listed under uses, and field 32 for those listed
                // under notes, may hold a line break, and then exactly one.
                const bool listed = (number == 28 && uses.contains(symbol)) ||
                                    (number == 32 && notes.contains(symbol));
                QVERIFY2(value.count(QStringLiteral("\r\n")) == (listed ? 1 : 0),
                         qPrintable(QStringLiteral("%1 field %2").arg(symbol).arg(number)));
            }
        }
    }

    void shortOxideLabelExactlyWhereListed()
    {
        const QStringList listed = Words(expectations::kShortOxideLabel);
        for (const auto &entry : ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            // The short oxide label is used by the listed symbols and by every element with z from
            // 62 to 71 or from 89 to 103, and by no other.
            const bool isShort = listed.contains(QString::fromUtf8(entry.record.symbol)) ||
                                 (z >= 62 && z <= 71) || (z >= 89 && z <= 103);
            QCOMPARE(entry.record.highestOxideLabel == HighestOxideLabel::Short, isShort);
        }
    }

    void everyTextIsGbk()
    {
        // But for the signs of two units, which GBK lacks and the windows' fonts carry.
        const QString cubic = QString::fromUtf8(FieldUnit(Field::Density, false));
        // The test first confirms that neither unit sign can be encoded in GBK, so removing them
        // is what lets each text pass.
        const QString angstrom = QString::fromUtf8(FieldUnit(Field::AtomicRadius, false));
        QVERIFY(!test_support::EncodableInGbk(cubic) && !test_support::EncodableInGbk(angstrom));
        for (const auto &entry : ElementCatalogue::Entries()) {
            QString text = QString::fromStdString(BuildDetailText(entry.record));
            text.remove(cubic).remove(angstrom);
            QVERIFY2(test_support::EncodableInGbk(text), entry.record.symbol.data());
            QVERIFY(
                test_support::EncodableInGbk(QString::fromStdString(TileCaption(entry.record))));
        }
        // Category names are checked as well as texts and captions.
        for (const CategoryInfo &info : kCategories)
            QVERIFY(test_support::EncodableInGbk(QString::fromUtf8(info.name)));
    }

    // The errors an outside review of the records found, each held by what makes it right.
    void reviewedErrata_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("field");
        // When this column is empty, the whole value is checked.
        QTest::addColumn<QString>("clauseWith"); // the clause (between "；") to look at
        QTest::addColumn<QString>("holds");      // a regular expression the clause matches
        // Adds one row by field name, passing the field on as its number.
        const auto row = [](const char *name, int z, Field field, const char *clauseWith,
                            const char *holds) {
            QTest::newRow(name) << z << int(field) << QString::fromUtf8(clauseWith)
                                << QString::fromUtf8(holds);
        };
        row("Li: the four-figure weight of today", 3, Field::RelativeAtomicMass, "", "^6\\.94$");
        row("C: graphite melts only under pressure", 6, Field::MeltingPoint, "", "加压下$");
        row("C: graphite sublimes at normal pressure", 6, Field::BoilingPoint, "",
            "^3825\\.0 升华$");
        row("I: povidone-iodine for small wounds", 53, Field::ExtendedNotes, "碘伏：", "小伤口");
        row("I: iodine tincture never on wounds", 53, Field::ExtendedNotes, "碘酒：",
            "不可用于伤口");
        // The lookahead requires that the clause never mentions an alloy anywhere.
        row("Sn: tinplate is plated steel, not an alloy", 50, Field::Uses, "马口铁",
            "^(?!.*合金).*镀锡钢板");
        row("Pm: the lanthanide with no stable isotope", 61, Field::Occurrence, "同位素",
            "唯一没有稳定同位素");
        row("Ra: no radius from another table", 88, Field::AtomicRadius, "", "^$");
        // Two lookaheads together require that the clause contains neither word.
        row("Ra: uranium residues only as history", 88, Field::Occurrence, "铀",
            "^(?!.*矿渣)(?!.*提取)");
        row("No: Dubna's route of 1966", 102, Field::Occurrence, "首次", "氖-22.*铀-238");
        row("Hg: general-lighting lamps are history", 80, Field::Uses, "紧凑型荧光灯", "^曾");
        row("Hg: linear fluorescent lamps are ending", 80, Field::Uses, "直管荧光灯", "2027年淘汰");
        row("Eu: compact fluorescent lamps are history", 63, Field::Uses, "紧凑型荧光灯", "^曾");
        row("Bh: West Germany in 1981", 107, Field::DiscoveryYearAndPlace, "", "^1981 +联邦德国$");
        row("Hs: West Germany in 1984", 108, Field::DiscoveryYearAndPlace, "", "^1984 +联邦德国$");
        row("Mt: West Germany in 1982", 109, Field::DiscoveryYearAndPlace, "", "^1982 +联邦德国$");
        row("Ne: lithography lasers first", 10, Field::Uses, "",
            "^主要用作芯片光刻所用准分子激光器");
        row("Ne: beacon lamps as history", 10, Field::Uses, "航标灯", "曾");
        row("F: uranium hexafluoride first", 9, Field::Uses, "", "^主要用于制造六氟化铀");
        row("W: cemented carbide first", 74, Field::Uses, "", "^主要用于制造碳化钨硬质合金");
    }
    void reviewedErrata()
    {
        QFETCH(int, z);
        QFETCH(int, field);
        QFETCH(QString, clauseWith);
        QFETCH(QString, holds);
        const QString value =
            Value(ElementCatalogue::EntryByAtomicNumber(z).record, static_cast<Field>(field));
        QString clause = value;
        if (!clauseWith.isEmpty()) {
            // The value is split at the full-width "；" and at both line-break characters, so a
            // clause can never span two lines.
            const QStringList clauses =
                value.split(QRegularExpression(QStringLiteral("[；\\r\\n]")));
            // The first clause that contains the marker text is the one checked.
            const auto found = std::find_if(clauses.begin(), clauses.end(), [&](const QString &c) {
                return c.contains(clauseWith);
            });
            QVERIFY2(found != clauses.end(), qPrintable(value));
            clause = *found;
        }
        // The pattern only needs to match somewhere in the clause unless it anchors itself.
        QVERIFY2(QRegularExpression(holds).match(clause).hasMatch(), qPrintable(clause));
    }

    void tileCaptions_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("caption");
        QTest::newRow("H") << 1 << "氢 H 1";
        QTest::newRow("Fe") << 26 << "铁 Fe 26";
        QTest::newRow("Lr, no mark") << 103 << "铹 Lr 103";
        QTest::newRow("Rf, two characters") << 104 << "钅卢 Rf 104";
        QTest::newRow("Sg, name not in its text") << 106 << "钅喜 Sg 106";
        QTest::newRow("Bh") << 107 << "钅波 Bh 107";
        QTest::newRow("Ds") << 110 << "钅达 Ds 110";
        QTest::newRow("Cn") << 112 << "钅哥 Cn 112";
        QTest::newRow("Nh") << 113 << "钅尔 Nh 113";
        QTest::newRow("Mc, one character") << 115 << "镆 Mc 115";
        QTest::newRow("Ts, a radical other than the metal's") << 117 << "石田 Ts 117";
        QTest::newRow("Og") << 118 << "气奥 Og 118";
    }
    // TileCaption gives the Chinese name, symbol and atomic number, separated by spaces. Unlike
    // the detail text, it carries no mark after the symbol.
    void tileCaptions()
    {
        QFETCH(int, z);
        QFETCH(QString, caption);
        QCOMPARE(
            QString::fromStdString(TileCaption(ElementCatalogue::EntryByAtomicNumber(z).record)),
            caption);
    }

    void everyRecordWithinItsLineBudget()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            // A per-symbol budget, where one exists, replaces both the common width and the common
            // line count.
            auto budget = expectations::kCommonLineBudget;
            for (const auto &special : expectations::kLineBudgets) {
                if (special.symbol == entry.record.symbol)
                    budget = special;
            }
            int lines = 0;
            // Every detail line is wrapped on its own at the budget's width, and the counts are
            // added up.
            for (const QString &line : DetailLines(entry.record.atomicNumber))
                lines += WrappedLines(line, budget.widthPixels);
            QVERIFY2(lines <= budget.lines,
                     qPrintable(QStringLiteral("%1 takes %2 lines, %3 allowed")
                                    .arg(QString::fromUtf8(entry.record.symbol))
                                    .arg(lines)
                                    .arg(budget.lines)));
        }
    }

    void lineBudgetModel_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        // Five CJK characters at 12 pixels each fill exactly 60, so a sixth character needs a
        // second line.
        QTest::newRow("fits exactly") << QStringLiteral("一二三四五") << 60 << 1;
        QTest::newRow("one character over") << QStringLiteral("一二三四五六") << 60 << 2;
        QTest::newRow("ASCII words break at spaces") << QStringLiteral("abcd efgh") << 30 << 2;
        QTest::newRow("long ASCII word breaks anywhere")
            << QStringLiteral("abcdefghijkl") << 36 << 2;
    }
    void lineBudgetModel()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(int, lines);
        QCOMPARE(WrappedLines(line, width), lines);
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
