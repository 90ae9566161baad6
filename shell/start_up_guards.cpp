#include "shell/start_up_guards.h"

#include "shell/standard_error.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace shell {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// Qt may give messages from threads of its own, such as the display connection's reader.
std::mutex g_heldMessagesMutex;
QList<HeldMessage> g_heldMessages;

QList<HeldMessage> TakeHeldMessages()
{
    const std::lock_guard lock(g_heldMessagesMutex);
    return std::exchange(g_heldMessages, {});
}

void PassOn(const HeldMessage &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (g_previousHandler)
        g_previousHandler(message.type, context, message.text);
    else
        qt_message_output(message.type, context, message.text);
}

// What could not be reached, when one of Qt's lines says that it could not connect to a display
// server; the last one, of the platform Qt tried last. Empty when none says so.
QString ConnectionFailure(const QList<HeldMessage> &held)
{
    for (auto message = held.crbegin(); message != held.crend(); ++message) {
        if (message->text.startsWith(QLatin1String("could not connect to display"))) {
            const QString display = qEnvironmentVariable("DISPLAY");
            if (display.isEmpty())
                return QStringLiteral("未设置 DISPLAY，无法连接到 X 显示服务器，程序不能启动");
            return QStringLiteral("无法连接到 X 显示服务器“%1”，程序不能启动").arg(display);
        }
        if (message->text.startsWith(QLatin1String("Failed to create wl_display"))) {
            const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
            return QStringLiteral("无法连接到 Wayland 显示服务器“%1”，程序不能启动")
                .arg(display.isEmpty() ? QStringLiteral("wayland-0") : display);
        }
    }
    return QString();
}

// The platform plugin that Qt's lines say it could not find or load, last of all.
QString FailedPlatform(const QList<HeldMessage> &held)
{
    static const QRegularExpression plugin(QStringLiteral("Qt platform plugin \"([^\"]+)\""));
    for (auto message = held.crbegin(); message != held.crend(); ++message) {
        const QRegularExpressionMatch match = plugin.match(message->text);
        if (match.hasMatch())
            return match.captured(1);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
}

[[noreturn]] void EndStart(const QString &line)
{
    SayOnStandardError(line);
    std::_Exit(kNoDisplayExitStatus);
}

void HoldOrEndOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        const std::lock_guard lock(g_heldMessagesMutex);
        g_heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    // Qt would abort, leaving a core file.
    const QList<HeldMessage> held = TakeHeldMessages();
    const QString unreachable = ConnectionFailure(held);
    if (!unreachable.isEmpty())
        EndStart(unreachable);
    // Qt's own lines say why. Its last one advises reinstalling the program, which does not
    // help when a platform cannot be loaded; it is passed on only when it says something else.
    for (const HeldMessage &message : held)
        PassOn(message);
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized")))
        EndStart(
            QStringLiteral("无法加载 Qt 平台插件“%1”，程序不能启动").arg(FailedPlatform(held)));
    PassOn({QtCriticalMsg, QByteArray(context.category), text});
    EndStart(QStringLiteral("Qt 无法启动，程序不能启动"));
}

} // namespace

void OpenClosedStandardStreams()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor, which is this one.
        const int opened = open("/dev/null", O_RDWR);
        if (opened != descriptor && opened != -1)
            close(opened);
    }
}

std::unique_ptr<QApplication> StartApplication(int &argc, char **argv)
{
    TakeHeldMessages();
    g_previousHandler = qInstallMessageHandler(HoldOrEndOnFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform without a screen (linuxfb without a framebuffer) would abort at the first window.
    if (QGuiApplication::screens().isEmpty())
        EndStart(QStringLiteral("Qt 平台“%1”没有屏幕，程序不能启动")
                     .arg(QGuiApplication::platformName()));
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage &message : TakeHeldMessages())
        PassOn(message);
    return application;
}

} // namespace shell
