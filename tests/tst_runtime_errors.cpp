// A failure to create or show a detail window, with many windows open: the user is told, the
// program ends with a non-zero status and every window goes with it.
#include "detail_window/detail_window.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_checks.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QTimer>

class RuntimeErrorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::SetFailingOperation(std::nullopt); }

    // Gold's window object is never created before its row, so creating it is what fails there.
    void failuresEndTheProgram_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("failingElement");
        QTest::addColumn<QString>("message");
        QTest::newRow("showing") << int(shell::RuntimeOperation::ShowWindow) << 26
                                 << "无法显示窗口“Fe”。";
        QTest::newRow("creating") << int(shell::RuntimeOperation::CreateWindowObject) << 79
                                  << "无法创建窗口“Au”。";
    }
    void failuresEndTheProgram()
    {
        QFETCH(int, operation);
        QFETCH(int, failingElement);
        QFETCH(QString, message);
        auto *form = new table_window::Form1;
        QString shown;
        QStringList buttons;
        int openBeforeFailure = 0;
        QTimer::singleShot(0, [&] {
            for (int z = 1; z <= 40; ++z) {
                if (z != failingElement)
                    QTest::mouseClick(test_support::TileOf(form, z), Qt::LeftButton);
            }
            openBeforeFailure = int(QApplication::topLevelWidgets().size());
            shell::SetFailingOperation(static_cast<shell::RuntimeOperation>(operation));
            test_support::AcceptNextMessageBox(&shown, &buttons);
            QTest::mouseClick(test_support::TileOf(form, failingElement), Qt::LeftButton);
        });
        QCOMPARE(shell::RunStartupWindow(form), shell::kRuntimeErrorExitStatus);
        QVERIFY(openBeforeFailure >= 40); // the main window and 39 or 40 detail windows
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(test_support::EncodableInGbk(shown));
        // The one button speaks Chinese too, in the program's own font.
        QCOMPARE(buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(test_support::CharactersMissingFrom(QApplication::font(), buttons.join(QString())),
                 QString());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

PERIODIC_TABLE_TEST_MAIN(RuntimeErrorTest)
#include "tst_runtime_errors.moc"
