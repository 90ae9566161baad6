#include "shell/classic_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace shell {

void ApplyClassicLook(QApplication &application)
{
    // The Windows style draws a button's face flat in its palette colour, with the classic
    // raised and sunken edges and a dotted focus rectangle.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    QPalette palette(kButtonTextColour, kFaceColour, Qt::white, QColor(128, 128, 128),
                     QColor(160, 160, 160), kButtonTextColour, Qt::white, Qt::white, kFaceColour);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Midlight, kFaceColour);
    palette.setColor(QPalette::ButtonText, kButtonTextColour);
    application.setPalette(palette);
}

} // namespace shell
