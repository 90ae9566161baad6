// The shell: the end rule, the runtime-error path and the fonts, on windows made by the test.
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_checks.h"

#include <QFontInfo>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

QWidget *NewWindow(const QString &title)
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(200, 100);
    return window;
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup()
    {
        shell::SetFailingOperation(std::nullopt);
        test_support::DeleteAllWindows();
    }

    void closingTheOnlyWindowEndsTheProgram()
    {
        QPointer<QWidget> main = NewWindow(QStringLiteral("main"));
        QTimer::singleShot(0, main, [main] { main->close(); });
        QCOMPARE(shell::RunStartupWindow(main), 0);
        QVERIFY(main.isNull());
    }

    void theProgramEndsWithItsLastWindow()
    {
        QPointer<QWidget> main = NewWindow(QStringLiteral("main"));
        QPointer<QWidget> other;
        bool runningAfterMainClosed = false;
        const QObject thisTest; // the timers go with the variables they use
        QTimer::singleShot(0, &thisTest, [&] {
            other = NewWindow(QStringLiteral("other"));
            shell::ShowModeless(other, QStringLiteral("other"));
            main->close();
        });
        QTimer::singleShot(100, &thisTest, [&] {
            runningAfterMainClosed = main.isNull() && other && other->isVisible();
            other->close();
        });
        QCOMPARE(shell::RunStartupWindow(main), 0);
        QVERIFY(runningAfterMainClosed);
        QVERIFY(other.isNull());
    }

    void failuresEndTheProgramAfterTheMessage_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("creating") << int(shell::RuntimeOperation::CreateWindowObject)
                                  << "无法创建窗口“Fe”。";
        QTest::newRow("showing") << int(shell::RuntimeOperation::ShowWindow)
                                 << "无法显示窗口“Fe”。";
    }
    void failuresEndTheProgramAfterTheMessage()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        QWidget *main = NewWindow(QStringLiteral("main"));
        auto *button = new QPushButton(QStringLiteral("open"), main);
        shell::DeliverClicks(button, [] {
            QObject *object = shell::CreateWindowObject(
                [] { return NewWindow(QStringLiteral("Fe")); }, QStringLiteral("Fe"));
            shell::ShowModeless(static_cast<QWidget *>(object), QStringLiteral("Fe"));
        });
        // Other windows are open when the failure comes; they all go with the program.
        for (int i = 0; i < 5; ++i)
            shell::ShowModeless(NewWindow(QString::number(i)), QString::number(i));
        QString shown;
        const QObject thisTest; // the timer goes with the variables it uses
        QTimer::singleShot(0, &thisTest, [&] {
            shell::SetFailingOperation(static_cast<shell::RuntimeOperation>(operation));
            test_support::AcceptNextMessageBox(&shown);
            button->click();
        });
        QCOMPARE(shell::RunStartupWindow(main), shell::kRuntimeErrorExitStatus);
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("运行时错误\n")));
        QVERIFY(test_support::EncodableInGbk(shown));
        QCOMPARE(test_support::CharactersMissingFrom(QApplication::font(), shown), QString());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void showingRestoresAMinimisedWindow()
    {
        QWidget *window = NewWindow(QStringLiteral("w"));
        window->showMinimized();
        shell::ShowModeless(window, QStringLiteral("w"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
    }

    void chineseFacesResolveToInstalledFonts_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("宋体 9 pt")
            << int(shell::FontFace::SongTi) << 9 << false << "AR PL UMing CN" << 12;
        QTest::newRow("宋体 9 pt bold")
            << int(shell::FontFace::SongTi) << 9 << true << "AR PL UMing CN" << 12;
        QTest::newRow("黑体 12 pt bold")
            << int(shell::FontFace::HeiTi) << 12 << true << "WenQuanYi Zen Hei" << 16;
        QTest::newRow("楷体 18 pt bold")
            << int(shell::FontFace::KaiTi) << 18 << true << "AR PL UKai CN" << 24;
    }
    void chineseFacesResolveToInstalledFonts()
    {
        QFETCH(int, face);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        const QFont font = shell::ProgramFont(static_cast<shell::FontFace>(face), points, bold);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
        // Installed, the face is used without a search for fallback fonts.
        QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
        QCOMPARE(QApplication::font().pixelSize(), 12);
    }

    void lightPaletteWhateverTheDesktop()
    {
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Window), shell::kFaceColour);
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
        QVERIFY(!icon.pixmap(32, 32).isNull());
    }
};

PERIODIC_TABLE_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
