// A failure to create or show a detail window, with many windows open: the user is told, the
// program ends with a non-zero status and every window goes with it.
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_checks.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QTimer>

namespace {

// Asks Qt, as the program's own factory does, until it is told to fail a step.
class FailingFactory : public shell::WindowFactory
{
public:
    enum class Step { None, Create, Show };
    QWidget *create(const std::function<QWidget *()> &build) override
    {
        return failing == Step::Create ? nullptr : build();
    }
    bool show(QWidget *window) override
    {
        return failing == Step::Show ? false : shell::WindowFactory::show(window);
    }
    Step failing = Step::None;
};

} // namespace

class RuntimeErrorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }

    // Gold's window object is never created before its row, so creating it is what fails there.
    void failuresEndTheProgram_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("failingElement");
        QTest::addColumn<QString>("message");
        QTest::newRow("showing") << int(FailingFactory::Step::Show) << 26 << "无法显示窗口“Fe”。";
        QTest::newRow("creating") << int(FailingFactory::Step::Create) << 79
                                  << "无法创建窗口“Au”。";
    }
    void failuresEndTheProgram()
    {
        QFETCH(int, step);
        QFETCH(int, failingElement);
        QFETCH(QString, message);
        auto factory = std::make_unique<FailingFactory>();
        FailingFactory *failing = factory.get();
        auto *form = new table_window::Form1(std::move(factory));
        QString shown;
        QStringList buttons;
        int openBeforeFailure = 0;
        QTimer::singleShot(0, form, [&] {
            for (int z = 1; z <= 40; ++z) {
                if (z != failingElement)
                    QTest::mouseClick(test_support::TileOf(form, z), Qt::LeftButton);
            }
            openBeforeFailure = int(QApplication::topLevelWidgets().size());
            failing->failing = static_cast<FailingFactory::Step>(step);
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
