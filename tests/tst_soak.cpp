// Opening and closing all 118 detail windows, round after round: the live widgets and the memory
// in use come back to their level after the first round. PERIODIC_TABLE_SOAK_ROUNDS sets the
// number of rounds.
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QFile>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Bytes of heap in use: what the allocator has handed out and not had back.
qint64 HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    return qint64(mallinfo2().uordblks);
#else
    return 0;
#endif
}

qint64 ResidentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanupTestCase() { shell::DeleteAllWindows(); }

    void openingAndClosingAllWindowsDoesNotGrow()
    {
        bool ok = false;
        int rounds = qEnvironmentVariableIntValue("PERIODIC_TABLE_SOAK_ROUNDS", &ok);
        rounds = ok ? rounds : 12;
        auto *form = new table_window::Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QList<qsizetype> widgets;
        QList<qint64> heap;
        for (int round = 1; round <= rounds; ++round) {
            for (int z = 1; z <= 118; ++z)
                QTest::mouseClick(test_support::TileOf(form, z), Qt::LeftButton);
            QCOMPARE(test_support::OpenDetailWindows().size(), 118);
            for (QWidget *window : test_support::OpenDetailWindows())
                window->close();
            // Let the event loop run, as it does between a person's actions.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(test_support::OpenDetailWindows().isEmpty());
            widgets << QApplication::allWidgets().size();
            heap << HeapInUse();
            qInfo("round %d: %lld widgets, %lld KB heap in use, %lld KB resident", round,
                  qint64(widgets.last()), heap.last() / 1024, ResidentKilobytes());
        }
        for (int round = 1; round < rounds; ++round)
            QCOMPARE(widgets[round], widgets[0]);
        // Qt's tables of windows and glyphs settle during the first rounds; over the second half
        // of the run nothing is left behind beyond a few kilobytes of noise.
        const qint64 growth = heap.last() - heap[rounds / 2];
        QVERIFY2(
            growth <= 16 * 1024,
            qPrintable(
                QStringLiteral("grew by %1 bytes after round %2").arg(growth).arg(rounds / 2)));
    }
};

PERIODIC_TABLE_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
