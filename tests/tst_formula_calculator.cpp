// The calculator window: typing and Enter give the masses and the table; a fault gives a
// message in Chinese and no result; every control has its names; Esc closes it.
#include "formula_calculator/formula_calculator.h"
#include "shell/window_factory.h"
#include "support/test_application.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

namespace {

// Raw pointers, found by object name. A missing control leaves a null, which init() rejects.
struct Controls
{
    QLineEdit *input;
    QLabel *standardMass;
    QLabel *examPaperMass;
    QLabel *error;
    QTableWidget *elements;
};

Controls Find(QWidget *window)
{
    return {window->findChild<QLineEdit *>(QStringLiteral("formulaInput")),
            window->findChild<QLabel *>(QStringLiteral("standardMass")),
            window->findChild<QLabel *>(QStringLiteral("examPaperMass")),
            window->findChild<QLabel *>(QStringLiteral("errorMessage")),
            window->findChild<QTableWidget *>(QStringLiteral("elementTable"))};
}

// Collects the text of every column in one row. Every cell must hold an item.
QStringList Row(QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

} // namespace

class FormulaCalculatorTest : public QObject
{
    Q_OBJECT

private:
    shell::WindowFactory m_factory;
    // A QPointer becomes null when the window is destroyed, which closeKeys uses to see that the
    // window was deleted, not just hidden.
    QPointer<QWidget> m_window;
    Controls m_controls{};

private slots:
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        formula_calculator::ShowCalculator(m_factory);
        // The active window can still be null right after showing, so the first top-level widget
        // is used instead.
        m_window = QApplication::activeWindow();
        if (!m_window)
            m_window = QApplication::topLevelWidgets().value(0);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_controls = Find(m_window);
        QVERIFY(m_controls.input && m_controls.standardMass && m_controls.examPaperMass &&
                m_controls.error && m_controls.elements);
        // keyClicks and keyClick go to the input, and the focus chain in the copy test starts
        // here.
        m_controls.input->setFocus();
    }
    void cleanup() { shell::DeleteAllWindows(); }

    void titleAndNames()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("相对分子质量计算器"));
        QCOMPARE(m_controls.input->accessibleName(), QStringLiteral("化学式"));
        QCOMPARE(m_controls.standardMass->accessibleName(), QStringLiteral("相对分子质量"));
        QVERIFY(!m_controls.examPaperMass->accessibleName().isEmpty());
        QVERIFY(!m_controls.error->accessibleName().isEmpty());
        QVERIFY(!m_controls.elements->accessibleName().isEmpty());
        QVERIFY(!m_window->windowIcon().isNull());
    }

    void typingGivesTheResult()
    {
        // No Enter is pressed: typing alone produces the result. H counts 5·2 = 10, 10 × 1.008 =
        // 10.08, and 10.08 / 249.69 ≈ 4.04%. Cu's 63.55 / 249.69 ≈ 25.45%.
        QTest::keyClicks(m_controls.input, QStringLiteral("CuSO4·5H2O"));
        QCOMPARE(m_controls.standardMass->text(), QStringLiteral("249.69"));
        QCOMPARE(m_controls.examPaperMass->text(), QStringLiteral("250"));
        QCOMPARE(m_controls.error->text(), QString());
        QCOMPARE(m_controls.elements->rowCount(), 4);
        QCOMPARE(Row(m_controls.elements, 0),
                 QStringList({"铜 Cu", "1", "63.55", "63.55", "25.45%"}));
        QCOMPARE(Row(m_controls.elements, 3),
                 QStringList({"氢 H", "10", "1.008", "10.08", "4.04%"}));
    }

    void theResultsAreCopiedFromTheKeyboard()
    {
        // Focus moves and shortcuts only take effect in the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClicks(m_controls.input, QStringLiteral("CuSO4·5H2O"));
        for (const QString &expected : {QStringLiteral("249.69"), QStringLiteral("250")}) {
            // Each Tab moves focus to the next result, standard mass and then exam-paper mass.
            // Ctrl+A and Ctrl+C must then select and copy that result's whole text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        }
    }

    void chlorineAtItsExamPaperMass()
    {
        QTest::keyClicks(m_controls.input, QStringLiteral("NaCl"));
        // The exam-paper mass is 58.5 here, not a whole number, so it is not simply the standard
        // mass rounded.
        QCOMPARE(m_controls.examPaperMass->text(), QStringLiteral("58.5"));
    }

    void enterGivesTheSameResult()
    {
        m_controls.input->setText(QStringLiteral("H2O"));
        // Clearing first proves that Return itself recomputed the mass, rather than leaving behind
        // what setText had already shown.
        m_controls.standardMass->clear();
        QTest::keyClick(m_controls.input, Qt::Key_Return);
        QCOMPARE(m_controls.standardMass->text(), QStringLiteral("18.02"));
    }

    void aFaultLeavesNoStaleResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // "CaCO3" is typed first and takes five characters, so each fault is reported at character
        // 6.
        QTest::newRow("no such element") << "Xx"
                                         << "第 6 个字符：没有元素符号 Xx";
        QTest::newRow("an open bracket") << "("
                                         << "第 6 个字符：括号不配对";
        QTest::newRow("a stray sign") << "+O"
                                      << "第 6 个字符：电荷只能写在化学式末尾";
    }
    void aFaultLeavesNoStaleResult()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QTest::keyClicks(m_controls.input, QStringLiteral("CaCO3"));
        QCOMPARE(m_controls.standardMass->text(), QStringLiteral("100.09"));
        QTest::keyClicks(m_controls.input, typed);
        QCOMPARE(m_controls.error->text(), error);
        QCOMPARE(m_controls.standardMass->text(), QString());
        QCOMPARE(m_controls.examPaperMass->text(), QString());
        QCOMPARE(m_controls.elements->rowCount(), 0);
        // Mended, the result comes back and the message goes.
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClick(m_controls.input, Qt::Key_Backspace);
        QCOMPARE(m_controls.standardMass->text(), QStringLiteral("100.09"));
        QCOMPARE(m_controls.error->text(), QString());
    }

    void emptyInputShowsNothing()
    {
        QTest::keyClicks(m_controls.input, QStringLiteral("O2"));
        // Clearing the input must also clear the result and any message.
        m_controls.input->clear();
        QCOMPARE(m_controls.standardMass->text(), QString());
        QCOMPARE(m_controls.error->text(), QString());
    }

    void showingAgainBringsTheSameWindow()
    {
        formula_calculator::ShowCalculator(m_factory);
        // Showing again must reuse the open window: it appears once among the top-level widgets,
        // and only one of them has the calculator's title.
        QCOMPARE(QApplication::topLevelWidgets().count(m_window.data()), 1);
        int calculators = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            calculators += window->windowTitle() == m_window->windowTitle();
        QCOMPARE(calculators, 1);
    }

    void closeKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void closeKeys()
    {
        QFETCH(QKeySequence, keys);
        // Shortcuts reach only the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keySequence(m_window, keys);
        // Polled, since the window may be deleted after the key event returns.
        QTRY_VERIFY(!m_window);
    }

    void fitsItsContent()
    {
        QTest::keyClicks(m_controls.input, QStringLiteral("K3[Fe(CN)6]"));
        const QTableWidget *table = m_controls.elements;
        // For the widest formula used here, the columns must fit inside the viewport without
        // scrolling sideways, and the window must not be narrower than its size hint.
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
        QVERIFY(m_window->width() >= m_window->minimumSizeHint().width());
    }
};

PERIODIC_TABLE_TEST_MAIN(FormulaCalculatorTest)
#include "tst_formula_calculator.moc"
