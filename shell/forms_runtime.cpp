#include "shell/forms_runtime.h"

#include "shell/classic_look.h"
#include "shell/fonts.h"
#include "shell/scale_settings.h"
#include "shell/start_up_guards.h"
#include "shell/window_icon_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>

#include <memory>

namespace shell {

void PrepareRuntime()
{
    // The look is the program's own, whatever the desktop's theme.
    QGuiApplication::setDesktopSettingsAware(false);
    UseBitmapStrikes();
}

void ConfigureApplication(QApplication &application)
{
    InstallFontSubstitutes();
    ApplyClassicLook(application);
    QApplication::setFont(DefaultFont());
    // From pixels compiled in: reading an image file would make Qt load its image plugins.
    QIcon icon;
    for (int i = 0; i < detail::kWindowIconImageCount; ++i) {
        const detail::IconImage &image = detail::kWindowIconImages[i];
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.pixels),
                                                 image.size, image.size, QImage::Format_ARGB32)));
    }
    QApplication::setWindowIcon(icon);
    // Typing to find a tile starts afresh after a second without a key.
    QApplication::setKeyboardInputInterval(1000);
    // The end rule: the program ends when its last window has closed, whichever it is.
    QApplication::setQuitOnLastWindowClosed(true);
}

int RunProgram(const std::function<QWidget *()> &createWindow)
{
    OpenClosedStandardStreams();
    IgnoreUnusableScaleSettings();
    PrepareRuntime();
    // The program takes no command line: Qt sees only the program's name.
    int argc = 1;
    char name[] = "periodic-table";
    char *argv[] = {name, nullptr};
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
    ConfigureApplication(*application);

    return RunStartupWindow(createWindow());
}

int RunStartupWindow(QWidget *startupWindow)
{
    startupWindow->setAttribute(Qt::WA_DeleteOnClose);
    startupWindow->show();
    const int status = QApplication::exec();
    DeleteAllWindows();
    return status;
}

void DeleteAllWindows()
{
    // A window with a parent (a tool tip, a menu) is deleted by its parent.
    QWidgetList windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows << window;
    }
    qDeleteAll(windows);
}

void ReportRuntimeError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("运行时错误"),
                    message + QStringLiteral("\n程序将结束。"), QMessageBox::Ok);
    // Without a translation loaded Qt would label the button in English.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // The program ends with all its windows. The caller may be a button of one of them, so
    // they are hidden now and deleted once the event loop has returned.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != &box)
            window->hide();
    }
    QCoreApplication::exit(kRuntimeErrorExitStatus);
}

} // namespace shell
