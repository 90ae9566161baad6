#include "table_window/graphical_button.h"

#include "shell/fonts.h"
#include "shell/twips.h"
#include "table_window/caption_lines.h"
#include "table_window/text_fit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace table_window {

namespace {

// The tiles overlap by one pixel at 100 % (15 twips), where a neighbour may lie on top: the
// focus frame keeps inside that.
constexpr int kOverlapTwips = 15;
// Each band of the focus frame is two pixels wide at 100 %.
constexpr int kFocusBandTwips = 30;

// Fills a ring `width` pixels wide along the inside of `rect`.
void FillRing(QPainter &painter, const QRect &rect, int width, const QColor &colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top(), width, rect.height(), colour);
    painter.fillRect(rect.right() - width + 1, rect.top(), width, rect.height(), colour);
}

} // namespace

GraphicalButton::GraphicalButton(const QString &caption, const QColor &face, QWidget *parent)
    : QAbstractButton(parent), m_face(face), m_lines(CaptionLines(caption))
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::setZoom(double zoom)
{
    m_zoom = zoom;
    setFont(shell::ProgramFont(shell::FontFace::SongTi, 9, font().bold(), zoom));
}

void GraphicalButton::setFaceColour(const QColor &face)
{
    m_face = face;
    update();
}

QColor GraphicalButton::textColour() const
{
    return m_text.isValid() ? m_text : palette().color(QPalette::ButtonText);
}

void GraphicalButton::setTextColour(const QColor &colour)
{
    m_text = colour;
    update();
}

void GraphicalButton::setValueLine(const QString &text, const QFont &font)
{
    m_valueLine = text;
    m_valueFont = font;
    m_places.reset();
    update();
}

QRect GraphicalButton::textRect() const
{
    const int inset = shell::TwipsToPixels(kCaptionInset * shell::kTwipsPerPixel, m_zoom);
    return rect().adjusted(inset, inset, -inset, -inset);
}

const GraphicalButton::TextPlaces &GraphicalButton::places() const
{
    const QRect room = textRect();
    if (m_places && m_places->room == room && m_places->font == font())
        return *m_places;
    TextPlaces places{room, font(), {}, room, std::nullopt};
    if (!m_valueLine.isEmpty()) {
        // As high as the font's lines, and higher where a glyph rises above them (the ring of Å
        // in some fonts); the line sits at its foot.
        const QFontMetricsF metrics(m_valueFont);
        const qreal above = -metrics.tightBoundingRect(m_valueLine).top() - metrics.ascent();
        places.valueLine = room;
        places.valueLine.setTop(room.bottom() + 1 - QFontMetrics(m_valueFont).height() -
                                std::max(0, int(std::ceil(above))));
        places.caption.setBottom(places.valueLine.top() - 1);
    }
    m_places = places;
    return *m_places;
}

QRect GraphicalButton::captionRect() const
{
    return places().caption;
}

QRect GraphicalButton::valueLineBox() const
{
    QRect box = valueLineRect();
    box.setTop(box.bottom() + 1 - QFontMetrics(m_valueFont).height());
    return box;
}

QRect GraphicalButton::valueLineRect() const
{
    return places().valueLine;
}

bool GraphicalButton::textFits() const
{
    // The value line is laid out in its line box at the foot of its rectangle.
    return (m_lines.isEmpty() ||
            QRectF(captionRect()).contains(TextInk(captionFont(), captionRect(), m_lines))) &&
           (m_valueLine.isEmpty() ||
            QRectF(valueLineRect()).contains(TextInk(m_valueFont, valueLineBox(), {m_valueLine})));
}

QFont GraphicalButton::captionFont() const
{
    const TextPlaces &known = places();
    if (!known.captionFont) {
        known.captionFont =
            FittingFont(font(), known.caption, m_lines, SmallestFittingSize(font().pixelSize()));
    }
    return *known.captionFont;
}

int GraphicalButton::focusBandWidth() const
{
    return std::max(1, shell::TwipsToPixels(kFocusBandTwips, m_zoom));
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.palette.setColor(QPalette::Button, m_face);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    // Only the active window has a focus widget, so an inactive window shows no frame.
    if (hasFocus()) {
        const int overlap = std::max(1, shell::TwipsToPixels(kOverlapTwips, m_zoom));
        const int band = focusBandWidth();
        const QRect outer = rect().adjusted(overlap, overlap, -overlap, -overlap);
        FillRing(painter, outer, band, Qt::black);
        FillRing(painter, outer.adjusted(band, band, -band, -band), band, Qt::white);
    }

    if (m_lines.isEmpty())
        return;
    // Pressed, the text moves with the face.
    const QPoint pressed = isDown() ? QPoint(1, 1) : QPoint();
    painter.setFont(captionFont());
    painter.setPen(textColour());
    painter.drawText(captionRect().translated(pressed), Qt::AlignCenter,
                     m_lines.join(QLatin1Char('\n')));
    if (!m_valueLine.isEmpty()) {
        painter.setFont(m_valueFont);
        painter.drawText(valueLineBox().translated(pressed), Qt::AlignCenter, m_valueLine);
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
