// Typing on the main window moves the focus to the tile the text finds; what an input method
// commits finds too; Space and Enter then open the found tile.
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/type_to_find.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPushButton>

using table_window::ElementTile;
using table_window::TypeToFind;

namespace {

// The atomic number of the focused tile; 0 when the focus is on another button.
int FocusedElement()
{
    auto *tile = qobject_cast<ElementTile *>(QApplication::focusWidget());
    return tile ? tile->atomicNumber() : 0;
}

// Types as a person does: each key goes to the widget that has the focus at the time.
void Type(const QString &keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), modifiers);
}

// Types `keys` after a pause: with no pause allowed the first key starts the text afresh, as after
// a pause of any length; the keys after it follow at once.
void TypeAfterAPause(const QString &keys)
{
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    Type(keys.left(1));
    QApplication::setKeyboardInputInterval(interval);
    Type(keys.mid(1));
}

// What an input method sends to the focus object as it composes and when it commits.
void Compose(const QString &preedit)
{
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}
void Commit(const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

} // namespace

class TypeToFindTest : public QObject
{
    Q_OBJECT

private:
    table_window::Form1 *m_form = nullptr;

    void Focus(const QString &name)
    {
        auto *button = m_form->findChild<QAbstractButton *>(name);
        QVERIFY(button);
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
    }

private slots:
    void initTestCase()
    {
        // Long enough that no key of one text comes a pause after the one before, however slow
        // the machine; the pauses are made by TypeAfterAPause.
        QApplication::setKeyboardInputInterval(60000);
    }

    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        m_form = new table_window::Form1;
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QCOMPARE(FocusedElement(), 1);
    }
    void cleanup() { shell::DeleteAllWindows(); }

    void typingMovesTheFocusToWhatItFinds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::newRow("fe is Fe") << "Command1"
                                  << "fe" << 26;
        QTest::newRow("FE is Fe") << "Command1"
                                  << "FE" << 26;
        QTest::newRow("c is C") << "Command1"
                                << "c" << 6;
        QTest::newRow("ca is Ca") << "Command1"
                                  << "ca" << 20;
        QTest::newRow("og is 118") << "Command1"
                                   << "og" << 118;
        QTest::newRow("2 and 6 within the second is Fe") << "Command1"
                                                         << "26" << 26;
        QTest::newRow("tie is Fe") << "Command1"
                                   << "tie" << 26;
        QTest::newRow("gai is Ca") << "Command1"
                                   << "gai" << 20;
        QTest::newRow("lv is Lv, the symbol") << "Command1"
                                              << "lv" << 116;
        QTest::newRow("iron is Fe") << "Command1"
                                    << "iron" << 26;
        QTest::newRow("i is I") << "Command1"
                                << "i" << 53;
        QTest::newRow("from the lanthanide placeholder") << "Command69"
                                                         << "lu" << 71;
        QTest::newRow("from a swatch") << "Command17"
                                       << "fe" << 26;
        // Typing that finds nothing leaves the focus where it is.
        QTest::newRow("fex stays on Fe") << "Command1"
                                         << "fex" << 26;
        QTest::newRow("999 stays on Es") << "Command1"
                                         << "999" << 99;
        QTest::newRow("0 stays on Fe") << "Command24"
                                       << "0" << 26;
        QTest::newRow("0 stays on a swatch") << "Command17"
                                             << "0" << 0;
    }
    void typingMovesTheFocusToWhatItFinds()
    {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(int, found);
        Focus(from);
        Type(typed);
        QCOMPARE(FocusedElement(), found);
        if (found == 0)
            QCOMPARE(QApplication::focusWidget()->objectName(), from);
        QVERIFY(test_support::OpenDetailWindows().isEmpty()); // finding opens nothing
    }

    void keysWithCtrlOrAltTypeNothing_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
    }
    void keysWithCtrlOrAltTypeNothing()
    {
        QFETCH(int, modifier);
        Type(QStringLiteral("fe"), Qt::KeyboardModifiers(modifier));
        QCOMPARE(FocusedElement(), 1);
        Type(QStringLiteral("b")); // nor do they make part of the text
        QCOMPARE(FocusedElement(), 5);
    }

    void thePauseAndEscStartAfresh_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("a pause without a key") << true;
        QTest::newRow("Esc") << false;
    }
    void thePauseAndEscStartAfresh()
    {
        QFETCH(bool, pause);
        Type(QStringLiteral("2"));
        QCOMPARE(FocusedElement(), 2);
        if (pause) {
            TypeAfterAPause(QStringLiteral("6"));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            Type(QStringLiteral("6"));
        }
        QCOMPARE(FocusedElement(), 6); // "6", not "26"
    }

    void typingTheSameAgainMovesOnInTurn()
    {
        // The symbol first, then the names that begin with it: 铝 lǚ and 氯 lǜ.
        Type(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 116);
        TypeAfterAPause(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 13);
        TypeAfterAPause(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 17);
        TypeAfterAPause(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 116);
    }

    void movingAwayEndsTheTurns()
    {
        Type(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 116);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(FocusedElement(), 117);
        TypeAfterAPause(QStringLiteral("lv"));
        QCOMPARE(FocusedElement(), 116);
    }

    void anElementWithoutATileLeavesTheFocus()
    {
        // Buttons of which none is a tile: what the text finds has no tile to take the focus.
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("按钮"), &window);
        new TypeToFind({button}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        Type(QStringLiteral("fe"));
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void everyButtonTakesInputFromAnInputMethod()
    {
        const auto buttons = m_form->findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 129);
        for (QAbstractButton *button : buttons) {
            // What the input method asks the focus object before it serves it.
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(button, &query);
            QVERIFY2(query.value(Qt::ImEnabled).toBool(), qPrintable(button->objectName()));
        }
    }

    void aCommittedChineseNameFindsItsTile_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("found");
        QTest::newRow("铁 is Fe") << "Command1"
                                  << "铁" << 26;
        QTest::newRow("镥 from a swatch") << "Command17"
                                          << "镥" << 71;
        QTest::newRow("钅卢 from a placeholder") << "Command81"
                                                 << "钅卢" << 104;
    }
    void aCommittedChineseNameFindsItsTile()
    {
        QFETCH(QString, from);
        QFETCH(QString, committed);
        QFETCH(int, found);
        Focus(from);
        Compose(QStringLiteral("tie")); // what is being composed finds nothing yet
        QCOMPARE(QApplication::focusWidget()->objectName(), from);
        Commit(committed);
        QCOMPARE(FocusedElement(), found);
    }

    void aCommitContinuesTheTypedText()
    {
        Commit(QStringLiteral("钅"));
        QCOMPARE(FocusedElement(), 104);
        Commit(QStringLiteral("黑"));
        QCOMPARE(FocusedElement(), 108);
    }

    void enterAndSpaceOpenTheFoundTile_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpaceOpenTheFoundTile()
    {
        QFETCH(int, key);
        Type(QStringLiteral("fe"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(test_support::OpenWindowNamed(QStringLiteral("Fe")));
        QCOMPARE(test_support::OpenDetailWindows().size(), 1);
    }
};

PERIODIC_TABLE_TEST_MAIN(TypeToFindTest)
#include "tst_type_to_find.moc"
