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

// Fails the step it is told to, as a system would that refuses a window.
class FailingFactory : public shell::WindowFactory
{
public:
    enum class Step { Create, Show };
    explicit FailingFactory(Step step) : m_step(step) {}
    // Returns null without calling build on the failing step, so no widget is built.
    QWidget *create(const std::function<QWidget *()> &build) override
    {
        return m_step == Step::Create ? nullptr : build();
    }
    // Refuses to show on the failing step. Otherwise it defers to the base factory's show.
    bool show(QWidget *window) override
    {
        return m_step == Step::Show ? false : shell::WindowFactory::show(window);
    }

private:
    Step m_step;
};

// Deletes on close, so that QPointers to the window read null after it closes. The window is
// returned unshown.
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
    void cleanup() { shell::DeleteAllWindows(); }

    // Closing the only window must end the run with status 0 and delete the window.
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
        const QObject thisTest; // the timer and the connection go with the variables they use
        // The second window is shown before the main one closes, so the program still has a window
        // when the main one goes.
        QTimer::singleShot(0, &thisTest, [&] {
            other = NewWindow(QStringLiteral("other"));
            shell::WindowFactory().show(other);
            main->close();
        });
        // Once the main window is gone, the program must still run with the other one.
        QObject::connect(main, &QObject::destroyed, &thisTest, [&] {
            // The check is deferred until the deletion that emitted destroyed has finished, so
            // main.isNull() is meaningful. Closing the other window then ends the run.
            QTimer::singleShot(0, &thisTest, [&] {
                runningAfterMainClosed = main.isNull() && other && other->isVisible();
                other->close();
            });
        });
        QCOMPARE(shell::RunStartupWindow(main), 0);
        QVERIFY(runningAfterMainClosed);
        QVERIFY(other.isNull());
    }

    void failuresEndTheProgramAfterTheMessage_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("creating") << int(FailingFactory::Step::Create) << "无法创建窗口“Fe”。";
        QTest::newRow("showing") << int(FailingFactory::Step::Show) << "无法显示窗口“Fe”。";
    }
    void failuresEndTheProgramAfterTheMessage()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        FailingFactory factory(static_cast<FailingFactory::Step>(step));
        QWidget *main = NewWindow(QStringLiteral("main"));
        auto *button = new QPushButton(QStringLiteral("open"), main);
        QPointer<QWidget> failed;
        // Creates the window, then shows it only if creation returned one, so each row fails at
        // its own step.
        QObject::connect(button, &QPushButton::clicked, button, [&] {
            failed = shell::CreateWindow(
                factory, [] { return NewWindow(QStringLiteral("Fe")); }, QStringLiteral("Fe"));
            if (failed)
                shell::ShowWindow(factory, failed, QStringLiteral("Fe"));
        });
        // Other windows are open when the failure comes; they all go with the program.
        for (int i = 0; i < 5; ++i)
            shell::WindowFactory().show(NewWindow(QString::number(i)));
        QString shown;
        const QObject thisTest; // the timer goes with the variables it uses
        QTimer::singleShot(0, &thisTest, [&] {
            test_support::AcceptNextMessageBox(&shown);
            button->click();
        });
        // The run must end with the runtime-error status. The message must start with the
        // runtime-error line, be encodable in GBK and use only characters the application font
        // has, and no top-level window may remain.
        QCOMPARE(shell::RunStartupWindow(main), shell::kRuntimeErrorExitStatus);
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("运行时错误\n")));
        QVERIFY(test_support::EncodableInGbk(shown));
        QCOMPARE(test_support::CharactersMissingFrom(QApplication::font(), shown), QString());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        // In the showing row, the window was created but refused; it must have been deleted too.
        QVERIFY(failed.isNull()); // a window that never showed is not left behind
    }

    void showingRestoresAMinimisedWindow()
    {
        QWidget *window = NewWindow(QStringLiteral("w"));
        window->showMinimized();
        // show must return true and bring a minimised window back to visible and not minimised.
        QVERIFY(shell::WindowFactory().show(window));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
    }

    // The expected pixel sizes are the point sizes times 96/72. For example, 9 pt gives 12 px and
    // 18 pt gives 24 px.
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
        // The application font is expected at 12 px, the same as the 9 pt SongTi face.
        QCOMPARE(QApplication::font().pixelSize(), 12);
    }

    // The palette must not follow the desktop theme: black button text, the program's face colour
    // and the windows style. The icon must offer 16 and 48 pixel sizes and still give a 32 pixel
    // pixmap.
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
