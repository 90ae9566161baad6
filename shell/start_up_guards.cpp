#include "shell/start_up_guards.h"

#include "shell/standard_error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr double kLargestScaleFactor = 8;

// What could not be reached, naming the display as the user set it for the platform Qt tries.
QString DisplayFailureMessage()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland")) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return QStringLiteral("无法连接到 Wayland 显示服务器“%1”，程序不能启动")
            .arg(display.isEmpty() ? QStringLiteral("wayland-0") : QString::fromLocal8Bit(display));
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return QStringLiteral("无法打开 Qt 平台“%1”，程序不能启动")
            .arg(QString::fromLocal8Bit(platform));
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return QStringLiteral("未设置 DISPLAY，无法连接到 X 显示服务器，程序不能启动");
    return QStringLiteral("无法连接到 X 显示服务器“%1”，程序不能启动")
        .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
QList<HeldMessage> g_heldMessages;

void HoldOrEndOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Without a platform Qt aborts, leaving a core file and advice that does not help.
        SayOnStandardError(DisplayFailureMessage());
        std::_Exit(kNoDisplayExitStatus);
    }
    g_heldMessages.append({type, QByteArray(context.category), text});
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

void IgnoreInvalidScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    if (isNumber && std::isfinite(factor) && factor > 0 && factor <= kLargestScaleFactor)
        return;
    qunsetenv("QT_SCALE_FACTOR");
    SayOnStandardError(QStringLiteral("忽略 QT_SCALE_FACTOR=“%1”（应为大于 0、不大于 %2 的数），"
                                      "按比例 1 显示")
                           .arg(QString::fromLocal8Bit(value))
                           .arg(kLargestScaleFactor));
}

DisplayFailureGuard::DisplayFailureGuard()
{
    g_heldMessages.clear();
    g_previousHandler = qInstallMessageHandler(HoldOrEndOnFatal);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage &message : std::as_const(g_heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (g_previousHandler)
            g_previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    g_heldMessages.clear();
}

} // namespace shell
