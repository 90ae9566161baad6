/*
 * Turns a widget into one of the program's tool windows: it is deleted once closed, uses the
 * default font, and has two shortcuts that close it.
 */
#include "shell/tool_window.h"

#include "shell/fonts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace shell {

void PrepareToolWindow(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(DefaultFont());
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, window);
        // The shortcut fires only while this window is active, so Esc pressed in another window
        // leaves this one open.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

} // namespace shell
