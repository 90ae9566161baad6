/*
 * Builds the about box as a message box with the program's name, its version from the
 * PERIODIC_TABLE_VERSION macro and its licence terms, given to `owner` as its parent.
 */
#include "table_window/about_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace table_window {

QMessageBox *CreateAboutBox(QWidget *owner)
{
    auto *box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("关于元素周期表"),
        QStringLiteral("元素周期表\n版本 %1\n\n"
                       "化学元素周期表，列出 118 种元素的资料，供中文读者使用。\n\n"
                       "本程序是自由软件：你可以按照 GNU 通用公共许可证第 3 版，"
                       "或（由你选择）任何更新的版本（GPL-3.0-or-later）的条款"
                       "重新发布和修改它。发布本程序是希望它有用，但不提供任何担保。")
            .arg(QStringLiteral(PERIODIC_TABLE_VERSION)),
        QMessageBox::Ok, owner);
    // A fixed object name lets the box be found, for example with findChild, whatever its title.
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAccessibleName(QStringLiteral("关于元素周期表"));
    // Plain text keeps every character of the licence paragraph as written, never read as markup.
    box->setTextFormat(Qt::PlainText);
    // Without a translation loaded Qt would label the button in English.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    return box;
}

} // namespace table_window
