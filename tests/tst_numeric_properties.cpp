// The numbers behind the views: each property's name, unit and scale, the values the compiler
// turned the records and the property files into, and the exam papers' masses.
#include "catalogue/catalogue.h"
#include "support/element_lookup.h"

#include <QFile>
#include <QTest>

#include <string>

using namespace catalogue;

// Registers Property with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(catalogue::Property)

using test_support::AtomicNumberOf;

namespace {

// Converts using the explicit size because a string_view need not be null-terminated; an empty
// view gives an empty QString.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Checks the catalogue's numeric layer: property metadata, formatted and scale values, notes,
// property files, exam masses and number formatting.
class NumericPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    // In these rows only density uses a logarithmic scale; an empty unit marks a dimensionless
    // property such as mass, electronegativity or year.
    void properties_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("logarithmic");
        QTest::newRow("mass") << Property::RelativeAtomicMass << "相对原子质量"
                              << "" << false;
        QTest::newRow("density, over orders of magnitude") << Property::Density << "密度"
                                                           << "g/cm³" << true;
        QTest::newRow("melting point") << Property::MeltingPoint << "熔点"
                                       << "℃" << false;
        QTest::newRow("boiling point") << Property::BoilingPoint << "沸点"
                                       << "℃" << false;
        QTest::newRow("atomic radius") << Property::AtomicRadius << "原子半径"
                                       << "Å" << false;
        QTest::newRow("electronegativity") << Property::Electronegativity << "电负性"
                                           << "" << false;
        QTest::newRow("ionisation energy") << Property::FirstIonisationEnergy << "第一电离能"
                                           << "kJ/mol" << false;
        QTest::newRow("year") << Property::DiscoveryYear << "发现年份"
                              << "" << false;
    }
    // Besides its name, unit and scale kind, each property must also be listed in kProperties.
    void properties()
    {
        QFETCH(Property, property);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(bool, logarithmic);
        QCOMPARE(Utf8(PropertyName(property)), name);
        QCOMPARE(Utf8(PropertyUnit(property)), unit);
        QCOMPARE(PropertyScaleKind(property) == ScaleKind::Logarithmic, logarithmic);
        QVERIFY(std::find(kProperties.begin(), kProperties.end(), property) != kProperties.end());
    }

    // The text column is what ValueText shows, unit included; scaleValue is the number placed on
    // the property's scale, which may be in a different unit than the text.
    void telling_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("text"); // empty: no value
        QTest::addColumn<double>("scaleValue");
        QTest::newRow("Fe mass") << "Fe" << Property::RelativeAtomicMass << "55.85" << 55.85;
        QTest::newRow("Tc mass number, bracketed")
            << "Tc" << Property::RelativeAtomicMass << "[98]" << 98.0;
        QTest::newRow("Sg mass number without its line")
            << "Sg" << Property::RelativeAtomicMass << "[263]" << 263.0;
        QTest::newRow("Fe density") << "Fe" << Property::Density << "7.874 g/cm³" << 7.874;
        // Hydrogen's density is given per litre but the scale is per cm³: 0.08988 g/L divided by
        // 1000 gives 0.00008988.
        QTest::newRow("H density per litre, on the scale per cm³")
            << "H" << Property::Density << "0.08988 g/L" << 0.00008988;
        QTest::newRow("C density, the first form")
            << "C" << Property::Density << "3.51 g/cm³" << 3.51;
        QTest::newRow("Fm density, none") << "Fm" << Property::Density << "" << 0.0;
        QTest::newRow("Fe melting point, trailing zero dropped")
            << "Fe" << Property::MeltingPoint << "1538 ℃" << 1538.0;
        QTest::newRow("H boiling point below zero")
            << "H" << Property::BoilingPoint << "-252.88 ℃" << -252.88;
        QTest::newRow("C sublimation point") << "C" << Property::BoilingPoint << "3825 ℃" << 3825.0;
        QTest::newRow("S melting point, the first form")
            << "S" << Property::MeltingPoint << "112.8 ℃" << 112.8;
        QTest::newRow("Fe radius") << "Fe" << Property::AtomicRadius << "1.72 Å" << 1.72;
        QTest::newRow("F electronegativity")
            << "F" << Property::Electronegativity << "3.98" << 3.98;
        QTest::newRow("Ca electronegativity with the digits of its source")
            << "Ca" << Property::Electronegativity << "1.00" << 1.0;
        QTest::newRow("O mass with the digits of its source")
            << "O" << Property::RelativeAtomicMass << "16.00" << 16.0;
        QTest::newRow("He electronegativity, none")
            << "He" << Property::Electronegativity << "" << 0.0;
        QTest::newRow("He ionisation energy")
            << "He" << Property::FirstIonisationEnergy << "2372.3 kJ/mol" << 2372.3;
        QTest::newRow("Rf ionisation energy, none")
            << "Rf" << Property::FirstIonisationEnergy << "" << 0.0;
        QTest::newRow("H discovery year") << "H" << Property::DiscoveryYear << "1766" << 1766.0;
        QTest::newRow("Fe known since antiquity") << "Fe" << Property::DiscoveryYear << "" << 0.0;
        QTest::newRow("Zn a place without a year") << "Zn" << Property::DiscoveryYear << "" << 0.0;
        QTest::newRow("Og discovery year") << "Og" << Property::DiscoveryYear << "2002" << 2002.0;
    }
    // An empty text means no value, and then ValueOf and ScaleValue must both be empty too;
    // otherwise the scale value is compared, e.g. "[98]" for Tc gives 98.
    void telling()
    {
        QFETCH(QString, symbol);
        QFETCH(Property, property);
        QFETCH(QString, text);
        QFETCH(double, scaleValue);
        const int z = AtomicNumberOf(symbol);
        QCOMPARE(QString::fromStdString(ValueText(z, property)), text);
        QCOMPARE(ValueOf(z, property).has_value(), !text.isEmpty());
        QCOMPARE(ScaleValue(z, property).has_value(), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(*ScaleValue(z, property), scaleValue);
    }

    // The unit belongs to each element's own value, not just to the property: hydrogen's density
    // is in g/L while bromine's is in g/cm³.
    void unitsOfTheElementsOwnValues()
    {
        QCOMPARE(Utf8(ValueUnit(1, Property::Density)), "g/L");
        QCOMPARE(Utf8(ValueUnit(35, Property::Density)), "g/cm³"); // bromine, a liquid
        QCOMPARE(Utf8(ValueUnit(1, Property::MeltingPoint)), "℃");
    }

    void notes_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<Property>("property");
        QTest::addColumn<ValueNote>("note");
        QTest::newRow("C sublimes") << "C" << Property::BoilingPoint << ValueNote::Sublimation;
        QTest::newRow("He melts under pressure")
            << "He" << Property::MeltingPoint << ValueNote::UnderPressure;
        QTest::newRow("Fr an estimate") << "Fr" << Property::MeltingPoint << ValueNote::Estimate;
        QTest::newRow("Tc a mass number")
            << "Tc" << Property::RelativeAtomicMass << ValueNote::MassNumber;
        QTest::newRow("Fe no note") << "Fe" << Property::MeltingPoint << ValueNote::None;
    }
    // The note travels with the value from ValueOf, so the value must exist before its note can be
    // read.
    void notes()
    {
        QFETCH(QString, symbol);
        QFETCH(Property, property);
        QFETCH(ValueNote, note);
        const auto value = ValueOf(AtomicNumberOf(symbol), property);
        QVERIFY(value);
        QCOMPARE(value->note, note);
    }

    void notedValueTexts_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("C sublimes") << "C" << Property::BoilingPoint << "3825 ℃ 升华";
        QTest::newRow("He under pressure") << "He" << Property::MeltingPoint << "-272.2 ℃ 加压下";
        QTest::newRow("Fr an estimate") << "Fr" << Property::MeltingPoint << "27 ℃ 估计";
        QTest::newRow("Tc mass number in brackets alone")
            << "Tc" << Property::RelativeAtomicMass << "[98]";
        QTest::newRow("Fe without a note") << "Fe" << Property::MeltingPoint << "1538 ℃";
        QTest::newRow("Rf without a value") << "Rf" << Property::FirstIonisationEnergy << "";
    }
    // NotedValueText appends the note's word after the value text, e.g. "3825 ℃" plus 升华. A mass
    // number is shown by its brackets alone, with no added word, and a missing value gives an
    // empty text.
    void notedValueTexts()
    {
        QFETCH(QString, symbol);
        QFETCH(Property, property);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(NotedValueText(AtomicNumberOf(symbol), property)), text);
    }

    // Every line of a property file is that element's value, and only those elements have one.
    void propertyFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Property>("property");
        QTest::newRow("electronegativity")
            << "electronegativity.txt" << Property::Electronegativity;
        QTest::newRow("ionisation energy")
            << "ionisation-energy.txt" << Property::FirstIonisationEnergy;
    }
    // Reads a property file of "number symbol value" lines, skipping blank lines and lines
    // starting with '#'. It then checks that each element has a value exactly when it is listed
    // and that the values match; QCOMPARE compares doubles fuzzily.
    void propertyFiles()
    {
        QFETCH(QString, file);
        QFETCH(Property, property);
        // PROPERTY_DIR is a string literal joined to "/" at compile time to locate the data
        // directory.
        QFile in(QStringLiteral(PROPERTY_DIR "/") + file);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<int, double> listed;
        while (!in.atEnd()) {
            const QString line = QString::fromUtf8(in.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Splits on single spaces, so a line containing a doubled space gives an empty column
            // and fails the count of 3.
            const QStringList columns = line.split(QLatin1Char(' '));
            QCOMPARE(columns.size(), 3);
            const int z = columns[0].toInt();
            QCOMPARE(Utf8(ElementCatalogue::EntryByAtomicNumber(z).record.symbol), columns[1]);
            // A repeated atomic number overwrites the earlier entry in the map.
            listed[z] = columns[2].toDouble();
        }
        // Requires more than 90 entries, so an empty or truncated file cannot pass the per-element
        // loop by having nothing listed.
        QVERIFY(listed.size() > 90);
        for (int z = 1; z <= ElementCatalogue::kLastAtomicNumber; ++z) {
            const auto value = ValueOf(z, property);
            QCOMPARE(value.has_value(), listed.contains(z));
            if (value)
                QCOMPARE(value->value, listed[z]);
        }
    }

    void examPaperMasses_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("mass");
        QTest::newRow("H") << "H" << 1.0;
        QTest::newRow("O") << "O" << 16.0;
        QTest::newRow("Na") << "Na" << 23.0;
        QTest::newRow("Cl, the exception") << "Cl" << 35.5;
        QTest::newRow("Cu rounds up") << "Cu" << 64.0;
        QTest::newRow("Zn rounds down") << "Zn" << 65.0;
        QTest::newRow("Ba") << "Ba" << 137.0;
        QTest::newRow("Tc, a mass number") << "Tc" << 98.0;
    }
    // Exam masses are rounded whole numbers, with Cl at 35.5 as the one fractional case; Tc gives
    // its mass number.
    void examPaperMasses()
    {
        QFETCH(QString, symbol);
        QFETCH(double, mass);
        QCOMPARE(ExamPaperMass(AtomicNumberOf(symbol)), mass);
    }

    // std::stod reads the leading number of the molar mass text and throws if there is none;
    // chlorine is skipped because its exam mass of 35.5 is the stated exception.
    void everyExamPaperMassButChlorinesIsTheMolarMass()
    {
        for (const auto &entry : ElementCatalogue::Entries()) {
            const double molarMass = std::stod(MolarMassText(entry.record));
            if (entry.record.symbol != "Cl")
                QCOMPARE(ExamPaperMass(entry.record.atomicNumber), molarMass);
        }
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zero") << 1538.0 << "1538";
        QTest::newRow("small") << 0.08988 << "0.08988";
        QTest::newRow("negative") << -259.16 << "-259.16";
        QTest::newRow("two decimals") << 2.20 << "2.2";
    }
    // NumberText writes no trailing zeros: 1538.0 gives "1538" and 2.20 gives "2.2", while
    // negative and small values keep all their significant digits.
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(NumberText(value)), text);
    }
};

QTEST_GUILESS_MAIN(NumericPropertiesTest)
#include "tst_numeric_properties.moc"
