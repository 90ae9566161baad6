#include "detail_window/detail_label.h"

#include "detail_window/detail_window_layout.h"
#include "shell/twips.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace detail_window {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Lays out one line of the text, broken at the width; returns the number of lines made.
// Calls `place` for each, so that painting and counting break the same way.
template <typename Place> int LayOutParagraph(QTextLayout &layout, int width, Place place)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        place(line, lines);
        ++lines;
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
    for (const QString &paragraph : text.split(kLineBreak)) {
        QTextLayout layout(paragraph, font);
        extent.lines += LayOutParagraph(layout, width, [&](QTextLine &line, int) {
            extent.widestLine = std::max(extent.widestLine, line.naturalTextWidth());
        });
    }
    return extent;
}

void DetailLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int pitch = shell::TwipsToPixels(kLinePitchTwips);
    int top = 0;
    for (const QString &paragraph : text().split(kLineBreak)) {
        if (top >= height())
            break; // what lies below the label is not drawn
        QTextLayout layout(paragraph, font());
        const int lines = LayOutParagraph(layout, width(), [&](QTextLine &line, int index) {
            line.setPosition(QPointF(0, top + index * pitch));
        });
        layout.draw(&painter, QPointF(0, 0));
        top += lines * pitch;
    }
}

} // namespace detail_window
