/*
 * Makes the help window: a top-level window kept by its owner, holding one text browser filled
 * from an HTML page in the resources. If the page cannot be opened, the browser stays empty.
 */
#include "table_window/user_guide.h"

#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace table_window {

namespace {
constexpr QSize kPreferredSize(720, 600);
} // namespace

UserGuide::UserGuide(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("userGuide"));
    setWindowTitle(QStringLiteral("使用说明"));
    setAccessibleName(QStringLiteral("使用说明"));

    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("userGuideText"));
    text->setAccessibleName(QStringLiteral("使用说明正文"));
    // Clicked links do not navigate the browser.
    text->setOpenLinks(false);
    QFile page(QStringLiteral(":/table_window/user_guide.html"));
    if (page.open(QIODevice::ReadOnly))
        text->setHtml(QString::fromUtf8(page.readAll()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    // A 1024×600 screen bounds it at 922×540, so 720×600 becomes 720×540.
    resize(kPreferredSize.boundedTo(owner->screen()->availableGeometry().size() * 9 / 10));
}

} // namespace table_window
