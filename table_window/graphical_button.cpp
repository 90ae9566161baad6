#include "table_window/graphical_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace table_window {

namespace {
// The caption keeps clear of the edge and of the focus rectangle.
constexpr int kCaptionInset = 2;
constexpr int kFocusInset = 3;
} // namespace

GraphicalButton::GraphicalButton(const QString &caption, const QColor &face, QWidget *parent)
    : QAbstractButton(parent), m_face(face)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.palette.setColor(QPalette::Button, m_face);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    QRect captionRect =
        rect().adjusted(kCaptionInset, kCaptionInset, -kCaptionInset, -kCaptionInset);
    if (isDown())
        captionRect.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        focus.backgroundColor = m_face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void GraphicalButton::keyPressEvent(QKeyEvent *event)
{
    // Outside dialogs Qt's buttons ignore Enter; here it activates the focused button.
    // The Enter key of the keypad comes with the keypad modifier.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    // The arrow keys belong to the window, which moves the focus by the layout.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace table_window
