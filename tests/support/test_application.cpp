#include "support/test_application.h"

#include <QRegularExpression>
#include <QWidget>

namespace test_support {

void FailOnUnexpectedWarnings()
{
    // The offscreen platform has no window manager: it cannot raise or activate a window.
    static const QRegularExpression unexpected(
        QStringLiteral("^(?!This plugin does not support raise\\(\\))"
                       "(?!This plugin does not support propagateSizeHints\\(\\)).*"),
        QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(unexpected);
}

} // namespace test_support

#include <QAbstractButton>
#include <QMessageBox>

#include <QTimer>
#include <cstdio>

namespace test_support {

void AcceptNextMessageBox(QString *text, QStringList *buttons)
{
    QTimer::singleShot(20, [text, buttons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            AcceptNextMessageBox(text, buttons);
            return;
        }
        *text = box->windowTitle() + QLatin1Char('\n') + box->text();
        if (buttons) {
            for (const QAbstractButton *button : box->buttons())
                *buttons << button->text();
        }
        box->accept();
    });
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
