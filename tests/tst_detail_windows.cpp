// The detail windows as windows: Esc and Ctrl+W close the active one.
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QPointer>

class DetailWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::DeleteAllWindows(); }

    void escAndCtrlWCloseTheActiveDetailWindowOnly_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << (Qt::ControlModifier | Qt::Key_W);
    }
    void escAndCtrlWCloseTheActiveDetailWindowOnly()
    {
        QFETCH(QKeyCombination, key);
        auto *form = new table_window::Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(test_support::TileOf(form, 1), Qt::LeftButton);
        QPointer<QWidget> hydrogen = test_support::OpenWindowNamed(QStringLiteral("H"));
        QTest::mouseClick(test_support::TileOf(form, 2), Qt::LeftButton);
        QPointer<QWidget> helium = test_support::OpenWindowNamed(QStringLiteral("He"));
        QVERIFY(hydrogen && helium);
        QVERIFY(QTest::qWaitForWindowActive(helium));

        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(helium.isNull()); // closed and gone
        QVERIFY(hydrogen->isVisible());
        QVERIFY(form->isVisible());

        // In the main window the key closes nothing.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        QVERIFY(form->isVisible());
        QVERIFY(hydrogen->isVisible());

        hydrogen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hydrogen));
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(hydrogen.isNull());
        QVERIFY(form->isVisible());
    }
};

PERIODIC_TABLE_TEST_MAIN(DetailWindowsTest)
#include "tst_detail_windows.moc"
