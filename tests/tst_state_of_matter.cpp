// The state rule: solid, liquid, gas or unknown at a temperature, from the melting and boiling
// points, their notes, and what is missing.
#include "catalogue/catalogue.h"
#include "support/element_lookup.h"

#include <QTest>

using namespace catalogue;

// Registering the enum lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(catalogue::StateOfMatter)

using test_support::AtomicNumberOf;

namespace {

// "1538", "3825 升华", "27 估计", "-272.2 加压下", or "" for none.
std::optional<PropertyValue> Point(const QString &text)
{
    // An empty text stands for a missing point, which the rule treats apart from any number.
    if (text.isEmpty())
        return std::nullopt;
    // Splitting on a single space puts the number in the first part and the optional note in the
    // second.
    const QStringList parts = text.split(QLatin1Char(' '));
    PropertyValue value{parts[0].toDouble(), ValueNote::None};
    // The two named notes are matched exactly; any other second word, such as "估计", becomes
    // Estimate.
    if (parts.size() > 1)
        value.note = parts[1] == QStringLiteral("升华")     ? ValueNote::Sublimation
                     : parts[1] == QStringLiteral("加压下") ? ValueNote::UnderPressure
                                                            : ValueNote::Estimate;
    return value;
}

// Joins with spaces the symbols of every catalogue entry whose state at `celsius` is `state`, in
// the order Entries() yields them, so the expected strings in atRoomTemperature depend on that
// order.
QString SymbolsIn(StateOfMatter state, double celsius)
{
    QStringList symbols;
    for (const auto &entry : ElementCatalogue::Entries()) {
        if (StateAt(entry.record.atomicNumber, celsius) == state)
            symbols << QString::fromUtf8(entry.record.symbol);
    }
    return symbols.join(QLatin1Char(' '));
}

} // namespace

class StateOfMatterTest : public QObject
{
    Q_OBJECT

private slots:
    // At 25 ℃ only Br and Hg are liquid and only these eleven are gas; every other element must
    // come out solid or unknown.
    void atRoomTemperature()
    {
        QCOMPARE(SymbolsIn(StateOfMatter::Liquid, 25), QStringLiteral("Br Hg"));
        QCOMPARE(SymbolsIn(StateOfMatter::Gas, 25), QStringLiteral("H He N O F Ne Cl Ar Kr Xe Rn"));
    }

    // These rows check the rule against real catalogue points: at Ga's melting point of 29.76 it
    // is still solid, and at 29.8 it is liquid, so a melting point itself counts as solid.
    void elements_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<StateOfMatter>("state");
        QTest::newRow("Ga below its melting point") << "Ga" << 29.0 << StateOfMatter::Solid;
        QTest::newRow("Ga at its melting point") << "Ga" << 29.76 << StateOfMatter::Solid;
        QTest::newRow("Ga just above") << "Ga" << 29.8 << StateOfMatter::Liquid;
        // A temperature equal to the boiling point stays liquid, and one degree above it is gas.
        QTest::newRow("Fe at its boiling point") << "Fe" << 2861.0 << StateOfMatter::Liquid;
        QTest::newRow("Fe above its boiling point") << "Fe" << 2862.0 << StateOfMatter::Gas;
        QTest::newRow("Hg frozen") << "Hg" << -40.0 << StateOfMatter::Solid;
        // He stays liquid even at -273 because its melting point carries the under-pressure note
        // (see the rule row "melts only under pressure").
        QTest::newRow("He at absolute zero stays liquid")
            << "He" << -273.0 << StateOfMatter::Liquid;
        // C's boiling point carries the sublimation note, so at that point it is still solid.
        QTest::newRow("C at its sublimation point") << "C" << 3825.0 << StateOfMatter::Solid;
        // At 4000, above the sublimation point, C is gas even though its melting point under
        // pressure lies higher.
        QTest::newRow("C above, below its melting point under pressure")
            << "C" << 4000.0 << StateOfMatter::Gas;
        QTest::newRow("As sublimes") << "As" << 700.0 << StateOfMatter::Gas;
        // Fr's points are only estimates, so at 25 the rule gives Unknown rather than rely on
        // them.
        QTest::newRow("Fr only estimated") << "Fr" << 25.0 << StateOfMatter::Unknown;
        QTest::newRow("Og no data") << "Og" << 25.0 << StateOfMatter::Unknown;
        QTest::newRow("W at 6000") << "W" << 6000.0 << StateOfMatter::Gas;
    }
    void elements()
    {
        QFETCH(QString, symbol);
        QFETCH(double, celsius);
        QFETCH(StateOfMatter, state);
        // The symbol is turned into an atomic number, so these rows read the catalogue's own
        // points.
        QCOMPARE(StateAt(AtomicNumberOf(symbol), celsius), state);
    }

    // Hand-written points go through Point, so the rule is tested apart from the catalogue; both
    // bounds are inclusive: 100 is solid and 200 is liquid.
    void rule_data()
    {
        QTest::addColumn<QString>("melting");
        QTest::addColumn<QString>("boiling");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<StateOfMatter>("state");
        QTest::newRow("solid") << "100"
                               << "200" << 50.0 << StateOfMatter::Solid;
        QTest::newRow("at the melting point, solid") << "100"
                                                     << "200" << 100.0 << StateOfMatter::Solid;
        QTest::newRow("liquid") << "100"
                                << "200" << 150.0 << StateOfMatter::Liquid;
        QTest::newRow("at the boiling point, liquid") << "100"
                                                      << "200" << 200.0 << StateOfMatter::Liquid;
        QTest::newRow("gas") << "100"
                             << "200" << 201.0 << StateOfMatter::Gas;
        // With a sublimation note the boiling point is where solid turns to gas, so 150 stays
        // solid and the melting point of 100 is passed over.
        QTest::newRow("sublimes: solid above its melting point")
            << "100"
            << "200 升华" << 150.0 << StateOfMatter::Solid;
        QTest::newRow("sublimes: gas above") << "100"
                                             << "200 升华" << 201.0 << StateOfMatter::Gas;
        QTest::newRow("sublimes, no melting point") << ""
                                                    << "200 升华" << 50.0 << StateOfMatter::Solid;
        // A melting point reached only under pressure is not where the element melts, so 50 below
        // it still reads liquid.
        QTest::newRow("melts only under pressure: liquid below it")
            << "100 加压下"
            << "200" << 50.0 << StateOfMatter::Liquid;
        // Without a melting point, a temperature below boiling can't be told apart as solid or
        // liquid; above boiling, the boiling point alone gives gas.
        QTest::newRow("no melting point, between") << ""
                                                   << "200" << 50.0 << StateOfMatter::Unknown;
        QTest::newRow("no melting point, above the boiling point")
            << ""
            << "200" << 250.0 << StateOfMatter::Gas;
        // Without a boiling point, 50 below melting is still solid; 150 above melting could be
        // liquid or gas, so it is Unknown.
        QTest::newRow("no boiling point, below the melting point")
            << "100"
            << "" << 50.0 << StateOfMatter::Solid;
        QTest::newRow("no boiling point, above the melting point")
            << "100"
            << "" << 150.0 << StateOfMatter::Unknown;
        // An estimate matters only when the answer rests on that point: 50 needs the estimated
        // melting point and gives Unknown, but 250 lies above the exact boiling point and gives
        // Gas.
        QTest::newRow("estimated melting point, needed") << "100 估计"
                                                         << "200" << 50.0 << StateOfMatter::Unknown;
        QTest::newRow("estimated melting point, not needed")
            << "100 估计"
            << "200" << 250.0 << StateOfMatter::Gas;
        QTest::newRow("estimated boiling point, needed")
            << "100"
            << "200 估计" << 150.0 << StateOfMatter::Unknown;
        QTest::newRow("estimated boiling point, not needed")
            << "100"
            << "200 估计" << 50.0 << StateOfMatter::Solid;
        // An estimated sublimation point with no melting point leaves even 50 Unknown.
        QTest::newRow("estimated sublimation point")
            << ""
            << "200 估计" << 50.0 << StateOfMatter::Unknown;
        QTest::newRow("nothing") << ""
                                 << "" << 25.0 << StateOfMatter::Unknown;
    }
    void rule()
    {
        QFETCH(QString, melting);
        QFETCH(QString, boiling);
        QFETCH(double, celsius);
        QFETCH(StateOfMatter, state);
        // StateFromPoints takes the parsed optionals directly, so each row tests the rule on its
        // own points.
        QCOMPARE(StateFromPoints(Point(melting), Point(boiling), celsius), state);
    }

    void names()
    {
        // StateName returns UTF-8 bytes, which are decoded before they are compared with the
        // expected names.
        QCOMPARE(QString::fromUtf8(StateName(StateOfMatter::Solid)), "固态");
        QCOMPARE(QString::fromUtf8(StateName(StateOfMatter::Liquid)), "液态");
        QCOMPARE(QString::fromUtf8(StateName(StateOfMatter::Gas)), "气态");
        QCOMPARE(QString::fromUtf8(StateName(StateOfMatter::Unknown)), "未知");
    }
};

// Only the catalogue and the rule are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(StateOfMatterTest)
#include "tst_state_of_matter.moc"
