#include "detail_window/detail_label.h"

#include "detail_window/detail_window_layout.h"
#include "shell/twips.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace detail_window {

namespace {

// One layout for the whole text: each line break becomes a line separator, which ends a line
// as the break does.
QString LayoutText(const QString &text)
{
    QString laidOut = text;
    return laidOut.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
}

// Breaks the text into lines of at most `width`, calling `place` for each with its index, until
// `place` returns false. Painting and measuring break the same way. Returns the lines made.
template <typename Place> int LayOutLines(QTextLayout &layout, int width, Place place)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (!place(line, lines++))
            break;
    }
    layout.endLayout();
    return lines;
}

} // namespace

DetailLabel::DetailLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

DetailLabel::TextExtent DetailLabel::MeasureText(const QString &text, const QFont &font, int width)
{
    TextExtent extent;
    QTextLayout layout(LayoutText(text), font);
    extent.lines = LayOutLines(layout, width, [&](QTextLine &line, int) {
        extent.widestLine = std::max(extent.widestLine, line.naturalTextWidth());
        return true;
    });
    return extent;
}

void DetailLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int pitch = shell::TwipsToPixels(kLinePitchTwips);
    QTextLayout layout(LayoutText(text()), font());
    LayOutLines(layout, width(), [&](QTextLine &line, int index) {
        line.setPosition(QPointF(0, index * pitch));
        return (index + 1) * pitch < height(); // what lies below the label is not drawn
    });
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace detail_window
