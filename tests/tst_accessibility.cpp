// What a screen reader finds: a name for every button, the whole text of every detail window,
// and window titles that are the captions.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/table_canvas.h"

#include <QAccessible>

namespace {

// Asks Qt for the accessible interface of `object` and returns the text a screen reader would get
// from it, its name unless `what` asks for another text. Where Qt gives no interface, the result
// is an empty string, so a comparison against an expected text fails instead of the test
// dereferencing null.
QString Spoken(QObject *object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(what) : QString();
}

} // namespace

// One main window serves every test in this case, so each test must leave it as it found it; a
// test that opens a detail window closes it again itself.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    // Has no parent; cleanupTestCase destroys it along with every other window.
    table_window::Form1 *m_form = nullptr;

private slots:
    void initTestCase()
    {
        m_form = new table_window::Form1;
        m_form->show();
        // The tiles are only queried once the window is shown and exposed, so each tile is a
        // visible widget by then.
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    // Runs before every test, so a warning that no test expects fails the test that caused it.
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanupTestCase() { shell::DeleteAllWindows(); }

    // The rows span several categories and several names written with two characters. The
    // description joins the category name and, for radioactive elements, a second phrase after
    // "，". For example, Tc gives the transition-metal name followed by the radioactive phrase.
    void tilesSayNameSymbolAndNumber_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("H") << 1 << "氢 H，原子序数 1"
                           << "非金属";
        QTest::newRow("Fe") << 26 << "铁 Fe，原子序数 26"
                            << "过渡金属";
        QTest::newRow("Tc") << 43 << "锝 Tc，原子序数 43"
                            << "过渡金属，放射性元素";
        QTest::newRow("Rf") << 104 << "钅卢 Rf，原子序数 104"
                            << "过渡金属，放射性元素";
        QTest::newRow("Ds") << 110 << "钅达 Ds，原子序数 110"
                            << "过渡金属，放射性元素";
        QTest::newRow("Mc") << 115 << "镆 Mc，原子序数 115"
                            << "主族金属，放射性元素";
        QTest::newRow("Og") << 118 << "气奥 Og，原子序数 118"
                            << "稀有气体，放射性元素";
    }
    // The name gives the element's Chinese name, symbol and atomic number, and the description
    // gives its category. The role must be Button so that an assistive tool offers to press the
    // tile.
    void tilesSayNameSymbolAndNumber()
    {
        QFETCH(int, z);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto *tile = test_support::TileOf(m_form, z);
        QCOMPARE(Spoken(tile), name);
        QCOMPARE(Spoken(tile, QAccessible::Description), description);
        QCOMPARE(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::Button);
    }

    void everyButtonHasAName()
    {
        // Every button in the table is collected, including the series placeholders and the legend
        // swatches, which are not element tiles.
        const auto buttons = m_form->table()->findChildren<QAbstractButton *>();
        // A fixed count, so a button that is added or lost fails here before the names are
        // checked.
        QCOMPARE(buttons.size(), 129);
        for (QAbstractButton *button : buttons)
            QVERIFY2(!Spoken(button).trimmed().isEmpty(), qPrintable(button->objectName()));
        // A placeholder is spoken as the series it stands for, and a legend swatch as its
        // category's name.
        QCOMPARE(Spoken(m_form->findChild<QWidget *>(QStringLiteral("Command69"))),
                 QStringLiteral("镧系 La-Lu 57-71"));
        QCOMPARE(Spoken(m_form->findChild<QWidget *>(QStringLiteral("Command130"))),
                 QStringLiteral("稀有气体"));
        QCOMPARE(Spoken(m_form->findChild<QWidget *>(QStringLiteral("Command17"))),
                 QStringLiteral("主族金属"));
    }

    void detailWindowsExposeTheirWholeText()
    {
        // Each z in the sample opens its detail window in turn, and each window is closed again
        // before the next one opens.
        for (const int z : {1, 9, 33, 106, 110, 118}) {
            test_support::ShowDetailWindow(z);
            QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
            QVERIFY(window);
            const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(z).record;
            // The window's accessible name is its title, the element symbol.
            QCOMPARE(Spoken(window), QString::fromUtf8(record.symbol.data()));
            auto *label = window->findChild<detail_window::DetailLabel *>();
            QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(label);
            // A text to read, move through and select in, which cannot be edited.
            QCOMPARE(interface->role(), QAccessible::EditableText);
            QVERIFY(interface->state().readOnly);
            // BuildDetailText separates lines with CRLF. The label's accessible name keeps the
            // text exactly, so the name is compared with it as built.
            const QString text = QString::fromStdString(catalogue::BuildDetailText(record));
            // An empty text would let the two comparisons below pass with nothing on screen, so it
            // is ruled out first.
            QVERIFY(!text.isEmpty());
            QCOMPARE(interface->text(QAccessible::Name), text);
            QAccessibleTextInterface *reading = interface->textInterface();
            QVERIFY(reading);
            // Through the text interface each CRLF comes out as a single LF, so the expected text
            // is converted before the comparison.
            QCOMPARE(reading->text(0, reading->characterCount()),
                     QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            // Closing here leaves no detail window open for the next z or the next test.
            window->close();
        }
        // Once the detail windows are gone, the main window's accessible name is still its
        // caption.
        QCOMPARE(Spoken(m_form), QStringLiteral("Zelvo2.0喜迎Kestra版正式版"));
    }
};

PERIODIC_TABLE_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
