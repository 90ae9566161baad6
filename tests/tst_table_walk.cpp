// The walk of the arrow keys, Home and End over the table as it looks.
#include "catalogue/catalogue.h"
#include "table_window/form1_layout.h"
#include "table_window/table_walk.h"

#include <QTest>

using table_window::ButtonSlot;
using table_window::TableMove;
using table_window::WalkTable;

// Registering TableMove lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(table_window::TableMove)

namespace {

// Every move, so that a swatch can be checked to lead nowhere under each of them.
constexpr TableMove kAllMoves[] = {TableMove::Left, TableMove::Right,    TableMove::Up,
                                   TableMove::Down, TableMove::RowStart, TableMove::RowEnd};

// A button by what a reader sees: an element by its symbol, a placeholder by its series
// ("La-Lu"), a swatch by its control name.
QString NameOf(const ButtonSlot &button)
{
    switch (button.kind) {
    case ButtonSlot::Kind::Element:
        return QString::fromUtf8(
            catalogue::ElementCatalogue::EntryByAtomicNumber(button.atomicNumber).record.symbol);
    case ButtonSlot::Kind::Placeholder:
        // A placeholder is named by the second space-separated word of its caption.
        return QString::fromUtf8(button.placeholder->caption).section(QLatin1Char(' '), 1, 1);
    case ButtonSlot::Kind::Swatch:
        return button.controlName;
    }
    // Reached only for a kind outside the three cases above.
    return {};
}

int SlotNamed(const QString &name)
{
    const auto &buttons = table_window::ButtonsInTabOrder();
    // Searches the tab order for the first button with this name; an unknown name stops the run
    // with qFatal rather than returning a slot.
    for (int slot = 0; slot < int(buttons.size()); ++slot) {
        if (NameOf(buttons[slot]) == name)
            return slot;
    }
    qFatal("no button %s", qPrintable(name));
}

// Where a move leads, by name; empty where the focus stays.
QString Walk(const QString &from, TableMove move)
{
    // WalkTable works on slots in tab order and returns no slot where the focus stays put.
    const auto to = WalkTable(SlotNamed(from), move);
    return to ? NameOf(table_window::ButtonsInTabOrder().at(*to)) : QString();
}

} // namespace

// The test runs with no application object, since it only reads the layout data and the walk.
class TableWalkTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a start, a move and the expected button, with "" where WalkTable returns
    // nothing.
    void movesOverTheTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<TableMove>("move");
        QTest::addColumn<QString>("to");
        const auto row = [](const char *name, const char *from, TableMove move, const char *to) {
            QTest::newRow(name) << QString::fromLatin1(from) << move << QString::fromLatin1(to);
        };
        // Along the rows, across the gaps.
        row("H right to He", "H", TableMove::Right, "He");
        row("He left to H", "He", TableMove::Left, "H");
        row("Be right to B", "Be", TableMove::Right, "B");
        row("B left to Be", "B", TableMove::Left, "Be");
        row("Fe right to Co", "Fe", TableMove::Right, "Co");
        // Ba steps right onto the lanthanide placeholder, and the placeholder steps right onto Hf.
        row("Ba right to the lanthanide placeholder", "Ba", TableMove::Right, "La-Lu");
        row("lanthanide placeholder right to Hf", "La-Lu", TableMove::Right, "Hf");
        row("Hf left to the lanthanide placeholder", "Hf", TableMove::Left, "La-Lu");
        row("actinide placeholder right to Rf", "Ac-Lr", TableMove::Right, "Rf");
        row("La right to Ce", "La", TableMove::Right, "Ce");
        // The ends of the rows.
        row("H left stays", "H", TableMove::Left, "");
        row("He right stays", "He", TableMove::Right, "");
        // Period 7 has no gap, so Cn's right neighbour is Nh.
        row("Cn right to Nh: period 7 runs on to column 18", "Cn", TableMove::Right, "Nh");
        row("Og right stays", "Og", TableMove::Right, "");
        row("Rn right stays", "Rn", TableMove::Right, "");
        row("La left stays", "La", TableMove::Left, "");
        row("Lu right stays", "Lu", TableMove::Right, "");
        row("Lr right stays", "Lr", TableMove::Right, "");
        // Down and up the columns, the series rows under columns 3 to 17.
        row("H down to Li", "H", TableMove::Down, "Li");
        row("He down to Ne", "He", TableMove::Down, "Ne");
        row("Ne up to He", "Ne", TableMove::Up, "He");
        row("B up stays", "B", TableMove::Up, "");
        row("Sc up stays", "Sc", TableMove::Up, "");
        row("Fe down to Ru", "Fe", TableMove::Down, "Ru");
        row("Ru up to Fe", "Ru", TableMove::Up, "Fe");
        // The placeholders are stacked: La-Lu goes down to Ac-Lr, and Ac-Lr goes down to La in the
        // first series row.
        row("lanthanide placeholder down to the actinide one", "La-Lu", TableMove::Down, "Ac-Lr");
        row("actinide placeholder down to La", "Ac-Lr", TableMove::Down, "La");
        row("La up to the actinide placeholder", "La", TableMove::Up, "Ac-Lr");
        row("La down to Ac", "La", TableMove::Down, "Ac");
        row("Ac up to La", "Ac", TableMove::Up, "La");
        // La sits under column 3, so Dy (66 − 57 = 9 places on) sits under column 12, below Cn; Lu
        // sits under column 17, below Ts.
        row("Cn down to Dy, the tenth of the lanthanides", "Cn", TableMove::Down, "Dy");
        row("Lu up to Ts", "Lu", TableMove::Up, "Ts");
        row("Ts up to At", "Ts", TableMove::Up, "At");
        row("Og up to Rn", "Og", TableMove::Up, "Rn");
        row("Og down stays: the series rows end in column 17", "Og", TableMove::Down, "");
        row("Lr down stays", "Lr", TableMove::Down, "");
        row("Ac down stays", "Ac", TableMove::Down, "");
        row("Ra down stays: the series rows start in column 3", "Ra", TableMove::Down, "");
        row("Rn down to Og", "Rn", TableMove::Down, "Og");
        row("H up stays", "H", TableMove::Up, "");
        // Home and End.
        row("Home from Fe to K", "Fe", TableMove::RowStart, "K");
        row("End from Fe to Kr", "Fe", TableMove::RowEnd, "Kr");
        row("Home from He to H", "He", TableMove::RowStart, "H");
        row("End from H to He", "H", TableMove::RowEnd, "He");
        row("Home on H stays on H", "H", TableMove::RowStart, "H");
        // Period 7 runs from Fr to Og, so Rf's Home is Fr.
        row("End from Fr to Og", "Fr", TableMove::RowEnd, "Og");
        row("Home from Og to Fr", "Og", TableMove::RowStart, "Fr");
        row("Home from Rf to Fr", "Rf", TableMove::RowStart, "Fr");
        row("End from Cs to Rn", "Cs", TableMove::RowEnd, "Rn");
        // The series rows have their own ends: La to Lu and Ac to Lr.
        row("Home from Lu to La", "Lu", TableMove::RowStart, "La");
        row("End from Ac to Lr", "Ac", TableMove::RowEnd, "Lr");
    }
    void movesOverTheTable()
    {
        QFETCH(QString, from);
        QFETCH(TableMove, move);
        QFETCH(QString, to);
        // No slot is named by the empty string, so the "stays" rows pass only when WalkTable
        // returns nothing.
        QCOMPARE(Walk(from, move), to);
    }

    void everyTileAndPlaceholderIsOnTheWalkAndNoSwatch()
    {
        // Swatches are in the tab order but must answer no move; the count uses RowStart, which
        // returns a value for every button on the walk.
        const auto &buttons = table_window::ButtonsInTabOrder();
        int onTheWalk = 0;
        for (int slot = 0; slot < int(buttons.size()); ++slot) {
            const bool swatch = buttons[slot].kind == ButtonSlot::Kind::Swatch;
            for (const TableMove move : kAllMoves) {
                if (swatch)
                    QVERIFY2(!WalkTable(slot, move), qPrintable(NameOf(buttons[slot])));
            }
            onTheWalk += WalkTable(slot, TableMove::RowStart).has_value();
        }
        // 118 elements plus the two placeholders.
        QCOMPARE(onTheWalk, 118 + 2);
        // Slots outside the tab order, −1 and one past the end, lead nowhere.
        QVERIFY(!WalkTable(-1, TableMove::Right));
        QVERIFY(!WalkTable(int(buttons.size()), TableMove::Right));
    }

    void everyStepCanBeRetraced()
    {
        // Skipping empty cells the same way in both directions, a step and its opposite lead
        // back; and Home and End reach the buttons with nothing further along the row.
        const std::pair<TableMove, TableMove> opposites[] = {{TableMove::Left, TableMove::Right},
                                                             {TableMove::Right, TableMove::Left},
                                                             {TableMove::Up, TableMove::Down},
                                                             {TableMove::Down, TableMove::Up}};
        const auto &buttons = table_window::ButtonsInTabOrder();
        for (int slot = 0; slot < int(buttons.size()); ++slot) {
            const QString name = NameOf(buttons[slot]);
            // Each step must be undone by the opposite step, so the gaps are skipped the same way
            // in both directions.
            for (const auto &[move, back] : opposites) {
                if (const auto to = WalkTable(slot, move))
                    QVERIFY2(WalkTable(*to, back) == slot, qPrintable(name));
            }
            // The button Home reaches has nothing to its left, and the one End reaches has nothing
            // to its right.
            if (const auto first = WalkTable(slot, TableMove::RowStart))
                QVERIFY2(!WalkTable(*first, TableMove::Left), qPrintable(name));
            if (const auto last = WalkTable(slot, TableMove::RowEnd))
                QVERIFY2(!WalkTable(*last, TableMove::Right), qPrintable(name));
        }
    }
};

// The test runs with no application object, since it only reads the layout data and the walk.
QTEST_APPLESS_MAIN(TableWalkTest)
#include "tst_table_walk.moc"
