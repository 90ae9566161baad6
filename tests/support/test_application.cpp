#include "support/test_application.h"

#include <QRegularExpression>
#include <QWidget>

namespace test_support {

void FailOnUnexpectedWarnings()
{
    // The offscreen platform has no window manager: it cannot raise or activate a window, nor
    // give a menu all the keys.
    static const QRegularExpression unexpected(
        QStringLiteral("^(?!This plugin does not support raise\\(\\))"
                       "(?!This plugin does not support propagateSizeHints\\(\\))"
                       "(?!This plugin does not support grabbing the keyboard).*"),
        QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(unexpected);
}

} // namespace test_support

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace test_support {

void AcceptNextMessageBox(QString *text, QStringList *buttons)
{
    // A failure path that shows no box must fail the test, not hang it: the watch gives up after
    // a while and ends the event loop. It never outlives the event loop it watches, so it never
    // writes to a later test's variables.
    constexpr int kWaitMilliseconds = 20000;
    auto *watch = new QTimer(qApp);
    const auto end = [watch] {
        watch->stop();
        watch->deleteLater();
    };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, watch, end);
    QObject::connect(watch, &QTimer::timeout, watch,
                     [text, buttons, end, deadline = QDeadlineTimer(kWaitMilliseconds)] {
                         auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                         if (!box && !deadline.hasExpired())
                             return;
                         end();
                         if (!box) {
                             QTest::qFail("no message box within 20 s", __FILE__, __LINE__);
                             QCoreApplication::exit(kNoMessageBoxExitStatus);
                             return;
                         }
                         *text = box->windowTitle() + QLatin1Char('\n') + box->text();
                         if (buttons) {
                             for (const QAbstractButton *button : box->buttons())
                                 *buttons << button->text();
                         }
                         box->accept();
                     });
    watch->start(20);
}

} // namespace test_support

namespace test_support {

namespace {
int g_startUpWarnings = 0;
} // namespace

void WatchStartUpWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        ++g_startUpWarnings;
        fprintf(stderr, "warning while the application started: %s\n", qPrintable(message));
    });
}

int StartUpWarnings()
{
    qInstallMessageHandler(nullptr);
    return g_startUpWarnings;
}

} // namespace test_support
