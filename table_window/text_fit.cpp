/*
 * Shrinks fonts one pixel at a time until text fits a box. FittingFont measures the painted glyphs
 * of centred, unwrapped lines; FitLabelText measures the wrapped text height of a QLabel. Both
 * stop at a given smallest size, which SmallestFittingSize puts at two thirds of a starting size.
 */
#include "table_window/text_fit.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

#include <cmath>

namespace table_window {

QRectF TextInk(const QFont &font, const QRectF &rect, const QStringList &lines)
{
    // Advances alone do not tell: the glyphs of some fonts reach beyond them.
    QTextLayout layout(lines.join(QChar::LineSeparator), font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    QRectF ink;
    // The block of lines is centred vertically in rect, so the ink is measured where it would be
    // drawn.
    const QPointF origin(rect.left(), rect.top() + (rect.height() - height) / 2);
    for (const QGlyphRun &run : layout.glyphRuns())
        ink |= run.boundingRect().translated(origin);
    return ink;
}

QFont FittingFont(QFont font, const QRect &rect, const QStringList &lines, int smallest)
{
    const QRectF inside(rect);
    // The loop stops at smallest even when the ink still overflows, so the font returned may not
    // fit.
    while (font.pixelSize() > smallest && !inside.contains(TextInk(font, inside, lines)))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void FitLabelText(QLabel *label, int smallest)
{
    const auto height = [label] {
        return QFontMetricsF(label->font())
            .boundingRect(QRectF(label->contentsRect()), int(label->alignment()) | Qt::TextWordWrap,
                          label->text())
            .height();
    };
    while (label->font().pixelSize() > smallest && height() > label->contentsRect().height()) {
        QFont font = label->font();
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

int SmallestFittingSize(int pixels)
{
    // Rounded up: 14 pixels gives ceil(9.33) = 10.
    return int(std::ceil(pixels * 2 / 3.0));
}

} // namespace table_window
