// Activating tiles opens the elements' detail windows; the windows, their layouts and their life.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "detail_window/layout_table/layout_table.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_checks.h"
#include "support/windows.h"

using namespace test_support;
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

using detail_window::LayoutByAtomicNumber;

namespace {

QString ExpectedLabelName(int z)
{
    // Most detail windows name their label Label1, and only two elements use other names. For
    // example, ExpectedLabelName(4) gives "Be" and ExpectedLabelName(5) gives "Label1".
    return z == 4    ? QStringLiteral("Be")
           : z == 99 ? QStringLiteral("df")
                     : QStringLiteral("Label1");
}

// The tab order of the main window, as runs of atomic numbers (0 for a placeholder).
QList<int> ExpectedTileOrder()
{
    // The list begins with hydrogen. Each run then appends atomic numbers from `from` down to
    // `to`, and each 0 stands for a placeholder button. In all, the list holds 120 entries: every
    // atomic number from 1 to 118 once, plus two zeros.
    QList<int> order{1};
    // Counts down and includes both ends; for example, run(12, 11) appends 12 and then 11.
    auto run = [&order](int from, int to) {
        for (int z = from; z >= to; --z)
            order << z;
    };
    run(36, 19);
    run(12, 11);
    run(4, 3);
    run(54, 37);
    run(86, 72);
    order << 0;
    run(56, 55);
    run(112, 104);
    order << 0;
    run(88, 87);
    run(18, 13);
    run(10, 5);
    order << 2;
    run(71, 57);
    run(103, 89);
    // The last six elements are tabbed in rising order, unlike the runs above.
    for (int z = 113; z <= 118; ++z)
        order << z;
    return order;
}

// Whether the label is all that `window` holds, without scroll bars.
bool ShowsOnlyItsLabel(QWidget *window)
{
    // Scroll bars are searched at every depth, while other widgets are counted only as direct
    // children. A window passes when its only direct child is the label and no scroll bar below it
    // is visible.
    const auto bars = window->findChildren<QScrollBar *>();
    return window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() == 1 &&
           std::none_of(bars.begin(), bars.end(), [](QScrollBar *bar) { return bar->isVisible(); });
}

} // namespace

class ActivationTest : public QObject
{
    Q_OBJECT

private:
    // Guarded, because the form deletes itself on close. A test that closes it leaves this pointer
    // null, and init then builds a new form.
    QPointer<table_window::Form1> m_form;

    table_window::ElementTile *Tile(int z) { return test_support::TileOf(m_form, z); }

    // Clicks the tile, then looks for the window named after that element. The result is null when
    // no such window opened, so callers verify it before using it.
    QWidget *Activate(int z)
    {
        QTest::mouseClick(Tile(z), Qt::LeftButton);
        return OpenWindowNamed(ExpectedWindowName(z));
    }

private slots:
    // Declared first so that it runs before any other test has opened a window. Menus are
    // top-level widgets that have a parent, so only parentless top-level widgets are counted.
    void startUpCreatesNoDetailWindow()
    {
        // init() has just built and shown the main window.
        // The main window's menus are windows of their own, and go with it.
        int windows = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            windows += window->parentWidget() == nullptr;
        QCOMPARE(windows, 1);
        QVERIFY(OpenDetailWindows().isEmpty());
    }

    // Rebuilds the form only when a previous test destroyed it. The form must be active before the
    // test starts, because the tests send key clicks to whichever widget has focus.
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        if (!m_form) {
            m_form = new table_window::Form1;
            m_form->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    void cleanup()
    {
        // Closing a window destroys it only after the event loop runs, so the list is polled until
        // it is empty. Only then can the next test count windows from zero.
        for (QWidget *window : OpenDetailWindows())
            window->close();
        QTRY_VERIFY(OpenDetailWindows().isEmpty());
    }
    void cleanupTestCase() { shell::DeleteAllWindows(); }

    void everyTileOpensItsOwnWindow_data()
    {
        QTest::addColumn<int>("z");
        // One row per catalogue entry, named by its symbol.
        for (const auto &entry : catalogue::ElementCatalogue::Entries())
            QTest::newRow(entry.record.symbol.data()) << entry.record.atomicNumber;
    }
    void everyTileOpensItsOwnWindow()
    {
        QFETCH(int, z);
        const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(z).record;
        QWidget *window = Activate(z);
        QVERIFY(window);
        // Exactly one window is open, because cleanup closed the window of the previous row.
        QCOMPARE(OpenDetailWindows().size(), 1);
        QCOMPARE(window->windowTitle(), QString::fromUtf8(record.symbol.data()));
        QVERIFY(window->isWindow() && window->parentWidget() == nullptr);
        const auto &layout = LayoutByAtomicNumber(z);
        // The window's size comes from its row of the layout table, converted from twips to
        // pixels.
        QCOMPARE(window->size(), shell::TwipsSize(layout.clientWidth, layout.clientHeight));
        auto *label = window->findChild<detail_window::DetailLabel *>();
        QVERIFY(label);
        QCOMPARE(label->objectName(), ExpectedLabelName(z));
        QCOMPARE(label->text(), QString::fromStdString(catalogue::BuildDetailText(record)));
        QCOMPARE(label->geometry(), shell::TwipsRect(layout.labelLeft, layout.labelTop,
                                                     layout.labelWidth, layout.labelHeight));
        QVERIFY(ShowsOnlyItsLabel(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The label takes the focus when its window becomes active, so the keyboard selects text
        // in it straight away.
        QCOMPARE(QApplication::focusWidget(), label); // the keys select its text
    }

    // Activating an element whose window is already open brings that window back to the front
    // instead of opening another. A double click does the same, so only the H and He windows exist
    // at the end.
    void aSecondActivationOpensNoSecondWindow()
    {
        QWidget *first = Activate(1);
        QWidget *helium = Activate(2);
        QVERIFY(QTest::qWaitForWindowActive(helium));
        QWidget *again = Activate(1);
        QCOMPARE(again, first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::mouseDClick(Tile(1), Qt::LeftButton);
        QCOMPARE(OpenDetailWindows().size(), 2);
    }

    // The size is read before the resize, so a reopened window must come back at its layout size
    // and not at the 100 by 50 it was closed at.
    void aClosedWindowComesBackAtItsStoredSize()
    {
        QPointer<QWidget> iron = Activate(26);
        const QSize stored = iron->size();
        iron->resize(100, 50);
        iron->move(10, 10);
        iron->close();
        QTRY_VERIFY(iron.isNull()); // closing destroys the window
        QWidget *again = Activate(26);
        QCOMPARE(again->size(), stored);
    }

    // The label's geometry is fixed. Neither a window smaller than the label nor a much larger one
    // moves it, and neither brings up a scroll bar.
    void resizingMovesNothing()
    {
        QWidget *hydrogen = Activate(1);
        auto *label = hydrogen->findChild<detail_window::DetailLabel *>();
        const QRect before = label->geometry();
        hydrogen->resize(50, 50);
        QCOMPARE(label->geometry(), before);
        hydrogen->resize(900, 900);
        QCOMPARE(label->geometry(), before);
        QVERIFY(ShowsOnlyItsLabel(hydrogen));
    }

    void tabWalksTheButtonsInTheirOrder()
    {
        // At the start of each test, focus is on the first button in the main window's tab chain.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        const QStringList expected = ExpectedTabNames();
        const QList<int> tiles = ExpectedTileOrder();
        QStringList forward;
        QList<int> forwardTiles;
        for (int i = 0; i < expected.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            forward << focus->objectName();
            // The list of names is longer than the list of tiles, so only the first tiles.size()
            // focus stops are mapped to atomic numbers. A focus stop that is not a tile counts as
            // 0.
            if (i < tiles.size()) {
                auto *tile = qobject_cast<table_window::ElementTile *>(focus);
                forwardTiles << (tile ? tile->atomicNumber() : 0);
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(forward, expected);
        QCOMPARE(forwardTiles, tiles);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1")); // wrapped

        QStringList backward;
        for (int i = 0; i < expected.size(); ++i) {
            // Pressing Backtab from Command1 first lands on the last name. Prepending each name
            // therefore rebuilds the forward order after expected.size() presses.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, expected);
    }

    // The keypad's Enter is sent with the keypad modifier, because that is how keypad keys arrive.
    void enterAndSpaceActivateTheFocusedTile_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void enterAndSpaceActivateTheFocusedTile()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Tile(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(OpenWindowNamed(QStringLiteral("H")));
        // Tab to krypton, then the key opens krypton's window.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(OpenWindowNamed(QStringLiteral("Kr")));
        QCOMPARE(OpenDetailWindows().size(), 2);
    }

    // The two series placeholders and the legend swatches, which are buttons that no element
    // stands behind.
    void placeholdersAndSwatchesAreInert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lanthanide placeholder") << "Command69";
        QTest::newRow("actinide placeholder") << "Command81";
        for (const char *name :
             {"Command17", "Command128", "Command129", "Command130", "Command131", "Command132",
              "Command133", "Command134", "Command135"})
            QTest::newRow(name) << name;
    }
    // A click moves the focus onto the button, so each one accepts focus. Even so, neither the
    // click nor Return nor Space opens any window.
    void placeholdersAndSwatchesAreInert()
    {
        QFETCH(QString, name);
        auto *button = m_form->findChild<QAbstractButton *>(name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(OpenDetailWindows().isEmpty());
    }

    // Arrows move across the table as it is drawn. For example, Down from Fe (26) lands one period
    // lower at Ru (44), and Up from Ac crosses between the two series rows to La. At the end of a
    // row the focus stays where it is. Home and End jump to the ends of the period's row, so from
    // Fe they reach K (19) and Kr (36).
    void arrowKeysWalkTheTableAsItLooks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("H down to Li") << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("Li right to Be") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("Fe left to Mn") << 26 << int(Qt::Key_Left) << 25;
        QTest::newRow("Fe right to Co") << 26 << int(Qt::Key_Right) << 27;
        QTest::newRow("Fe down to Ru") << 26 << int(Qt::Key_Down) << 44;
        QTest::newRow("Ru up to Fe") << 44 << int(Qt::Key_Up) << 26;
        QTest::newRow("Ac up to La") << 89 << int(Qt::Key_Up) << 57;
        QTest::newRow("Lu right: nothing further") << 71 << int(Qt::Key_Right) << 71;
        QTest::newRow("H left: nothing further") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("Ne down to Ar") << 10 << int(Qt::Key_Down) << 18;
        QTest::newRow("H right to He") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("He left to H") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("Cn right to Nh") << 112 << int(Qt::Key_Right) << 113;
        QTest::newRow("Og right: nothing further") << 118 << int(Qt::Key_Right) << 118;
        QTest::newRow("La down to Ac") << 57 << int(Qt::Key_Down) << 89;
        QTest::newRow("Home from Fe to K") << 26 << int(Qt::Key_Home) << 19;
        QTest::newRow("End from Fe to Kr") << 26 << int(Qt::Key_End) << 36;
    }
    void arrowKeysWalkTheTableAsItLooks()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Tile(from)->setFocus();
        QTest::keyClick(Tile(from), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), Tile(to));
        // Moving the focus with the keys never counts as activating a tile.
        QVERIFY(OpenDetailWindows().isEmpty()); // moving the focus activates nothing
    }

    void arrowKeysPassThePlaceholdersAndNotTheLegend()
    {
        // A legend swatch ignores all six movement keys, so the focus stays on it.
        auto *swatch = m_form->findChild<QAbstractButton *>(QStringLiteral("Command17"));
        swatch->setFocus();
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), swatch);

        // Right from Ba (56) stops on the lanthanide placeholder that sits in the gap, and the
        // next Right reaches Hf (72).
        Tile(56)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command69"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Tile(72));
        // The keypad's arrows walk too; with Ctrl or Shift the arrows do not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), Tile(104));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Tile(104));
    }

    void theMainWindowKeepsItsFocusWhileOthersAreActive()
    {
        // Opening Fe's window moves the application's focus into that window. The form's own
        // focusWidget still stays on the Fe tile, so reactivating the form returns the focus
        // there.
        Tile(26)->setFocus();
        Activate(26);
        QCOMPARE(m_form->focusWidget(), Tile(26));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QCOMPARE(QApplication::focusWidget(), Tile(26));
    }

    void textLinesAreOnePitchApart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("line breaks") << QStringLiteral("中\r\n中\r\n中");
        QTest::newRow("wrapped at the width") << QStringLiteral("中中中中中中");
    }
    void textLinesAreOnePitchApart()
    {
        QFETCH(QString, text);
        QWidget window;
        // The label is given a parent widget so that it can be grabbed without being shown.
        detail_window::DetailLabel label(text, shell::DefaultFont(), 12, &window);
        label.setGeometry(0, 0, 30, 60); // two characters a line
        const QImage image = label.grab().toImage();
        int inkRows = 0;
        // Rows 0 to 23 are compared with rows 12 to 35. This matches the first line against the
        // second and the second against the third.
        for (int y = 0; y < 24; ++y) {
            bool ink = false;
            for (int x = 0; x < image.width(); ++x) {
                ink = ink || image.pixelColor(x, y).lightness() < 128;
                // The three lines look alike, each exactly 12 pixels below the one before.
                QCOMPARE(image.pixelColor(x, y + 12), image.pixelColor(x, y));
            }
            inkRows += ink;
        }
        // More than six dark rows among the first 24 shows that the pixel comparisons were made on
        // drawn text and not on two blank images.
        QVERIFY(inkRows > 6);
        // MeasureText wraps at the same 30-pixel width, so it must agree that the text takes three
        // lines.
        QCOMPARE(detail_window::DetailLabel::MeasureText(text, label.font(), 30).lines, 3);
    }

    void everyTextFitsItsWindowWithTwoLinesToSpare()
    {
        // A label can reach past the window's client area, so only the part inside the client area
        // counts as visible.
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            const auto &layout = LayoutByAtomicNumber(z);
            const QString text = QString::fromStdString(catalogue::BuildDetailText(entry.record));
            const auto extent = detail_window::DetailLabel::MeasureText(
                text, shell::DefaultFont(), shell::TwipsToPixels(layout.labelWidth));
            const int visibleHeight =
                std::min(layout.labelTop + layout.labelHeight, layout.clientHeight) -
                layout.labelTop;
            const int visibleWidth =
                std::min(layout.labelLeft + layout.labelWidth, layout.clientWidth) -
                layout.labelLeft;
            const QString where = QString::fromUtf8(entry.record.symbol.data());
            // Each line counts as 180 layout units, with two lines kept free. For example, a
            // visible height of 2835 allows 13 lines, because 15 × 180 = 2700 fits and 16 × 180 =
            // 2880 does not.
            QVERIFY2((extent.lines + 2) * 180 <= visibleHeight,
                     qPrintable(QStringLiteral("%1: %2 lines").arg(where).arg(extent.lines)));
            // The width check compares in pixels, measured at the label's width in pixels.
            QVERIFY2(extent.widestLine <= shell::TwipsToPixels(visibleWidth), qPrintable(where));
        }
    }

    void everyCharacterOfEveryTextIsInTheFont()
    {
        // The missing characters of all texts are gathered into one string, so a single failure
        // shows all of them.
        QString missing;
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            missing += test_support::CharactersMissingFrom(
                shell::DefaultFont(),
                QString::fromStdString(catalogue::BuildDetailText(entry.record)));
        }
        QCOMPARE(missing, QString());
    }

    void layoutsWithinTheirBounds()
    {
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            const auto &l = LayoutByAtomicNumber(z);
            // The bounds are in twips.
            QVERIFY(l.clientWidth >= 2985 && l.clientWidth <= 4965);
            QVERIFY(l.clientHeight >= 2835);
            QVERIFY(l.labelWidth >= 2895 && l.labelWidth <= 4695);
            QVERIFY(l.labelHeight >= 2175);
            // Only z 1 has its label set in from the corner, and only z 17 and 31 have it lowered.
            const QPoint origin = z == 1                 ? QPoint(360, 360)
                                  : (z == 17 || z == 31) ? QPoint(0, 120)
                                                         : QPoint(0, 0);
            QCOMPARE(QPoint(l.labelLeft, l.labelTop), origin);
            // Both values are positive when the label reaches past the client area, and std::max
            // turns every label that ends inside it into 0. Only z 1, 2 and 4 reach below it, and
            // only z 20 reaches past its right edge.
            const int below = l.labelTop + l.labelHeight - l.clientHeight;
            const int right = l.labelLeft + l.labelWidth - l.clientWidth;
            QCOMPARE(std::max(below, 0), z == 1 ? 870 : z == 2 ? 1605 : z == 4 ? 15 : 0);
            QCOMPARE(std::max(right, 0), z == 20 ? 30 : 0);
        }
    }

    void theWindowsTakeTheirLayoutsFromTheLayoutTable()
    {
        // The layout table is read and parsed while the test runs, so the layouts built into the
        // program must agree with the text of the table row by row.
        QFile file(QStringLiteral(LAYOUT_TABLE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::string error;
        const auto rows =
            detail_window::layout_table::ParseLayoutTable(file.readAll().toStdString(), error);
        // The parse result is false on failure, and `error` then carries its message.
        QVERIFY2(rows, error.c_str());
        // The parsed table has as many rows as the catalogue has entries.
        QCOMPARE(rows->size(), catalogue::ElementCatalogue::Entries().size());
        for (const auto &row : *rows) {
            const auto &compiled = LayoutByAtomicNumber(row.atomicNumber);
            const auto &source = row.layout;
            QCOMPARE((QList<int>{compiled.clientWidth, compiled.clientHeight, compiled.labelLeft,
                                 compiled.labelTop, compiled.labelWidth, compiled.labelHeight}),
                     (QList<int>{source.clientWidth, source.clientHeight, source.labelLeft,
                                 source.labelTop, source.labelWidth, source.labelHeight}));
        }
    }
};

PERIODIC_TABLE_TEST_MAIN(ActivationTest)
#include "tst_activation.moc"
