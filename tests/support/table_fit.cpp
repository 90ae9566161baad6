/*
 * Checks that the texts of a TableCanvas fit at its current zoom. Each GraphicalButton's caption
 * and value line are drawn into an offscreen image, and the bounding box of their ink is compared
 * with the rectangle each must stay in and with a smallest pixel size. Each QLabel's word-wrapped
 * height is compared with its contents rectangle, and its line count with the counts the caller
 * took earlier through LabelLineCounts, normally at 100 %. Every fault becomes one line of text.
 */
#include "support/table_fit.h"

#include "shell/fonts.h"
#include "table_window/graphical_button.h"
#include "table_window/table_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace test_support {

namespace {

// The bounding box of the pixels of `text` drawn centred in `rect` of `button` in `font`,
// unclipped, in the button's coordinates, where their alpha reaches `least`.
QRect Pixels(const table_window::GraphicalButton *button, const QFont &font, const QRect &rect,
             const QString &text, int least)
{
    // A margin of one button height on every side keeps ink that spills past the button, drawn
    // with TextDontClip, inside the image so that it can be measured.
    const int margin = button->height();
    QImage image(button->size() + 2 * QSize(margin, margin), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.translated(margin, margin), Qt::AlignCenter | Qt::TextDontClip, text);
    }
    // The rows and columns with ink, read a row at a time.
    const int width = image.width();
    const int height = image.height();
    // The extents start inverted, so a right still below zero after the scan means no pixel
    // reached `least`.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) >= least) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // No ink gives an empty QRect, which Ink takes as the signal to try again without
    // anti-aliasing.
    if (right < 0)
        return {};
    // The two-point QRect holds both corners inclusively, so a single inked pixel at (5, 5) gives
    // a 1×1 rectangle; shifting by the margin returns to button coordinates.
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-margin, -margin);
}

// The ink of `text`: its pixels of at least half their alpha, as an anti-aliased fringe is no
// clipped stroke. Text so small and thin that no pixel reaches half is drawn again without
// anti-aliasing, where a pixel is ink when the glyph covers its centre.
QRect Ink(const table_window::GraphicalButton *button, const QFont &font, const QRect &rect,
          const QString &text)
{
    // An alpha of 128 is half of the 255 maximum.
    if (const QRect ink = Pixels(button, font, rect, text, 128); !ink.isEmpty())
        return ink;
    QFont aliased = font;
    aliased.setStyleStrategy(QFont::NoAntialias);
    // Without anti-aliasing a pixel is either drawn or not, so any alpha above zero counts.
    return Pixels(button, aliased, rect, text, 1);
}

QString Zoom(const table_window::TableCanvas *table)
{
    // The zoom as a whole percentage, e.g. 1.25 gives "125 %".
    return QStringLiteral("%1 %").arg(table->zoom() * 100, 0, 'f', 0);
}

} // namespace

QMap<QString, int> LabelLineCounts(const table_window::TableCanvas *table)
{
    QMap<QString, int> counts;
    for (const QLabel *label : table->findChildren<QLabel *>()) {
        const QFontMetricsF metrics(label->font());
        const QRectF bounds =
            metrics.boundingRect(QRectF(label->contentsRect()),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        // The wrapped height divided by one line's height, rounded: a height of 34.2 px at 17 px a
        // line counts as 2 lines.
        counts.insert(label->objectName(), int(std::lround(bounds.height() / metrics.height())));
    }
    return counts;
}

QStringList TextsThatDoNotFit(const table_window::TableCanvas *table,
                              const QMap<QString, int> &linesAtOwnSize)
{
    QStringList faults;
    // The smallest allowed size is two thirds of the 宋体 9 pt pixel size at this zoom, rounded up;
    // a pixel size of 12 gives 8.
    const int smallest = int(std::ceil(
        2 / 3.0 *
        shell::ProgramFont(shell::FontFace::SongTi, 9, false, table->zoom()).pixelSize()));
    for (const auto *button : table->findChildren<table_window::GraphicalButton *>()) {
        // Buttons without text have no caption to check.
        if (button->text().isEmpty())
            continue;
        const QFont font = button->captionFont();
        const QRect rect = button->captionRect();
        // The caption is drawn on the very lines the button breaks it into, joined by newlines, so
        // the ink matches what the button shows.
        const QRect ink = Ink(button, font, rect, button->captionLines().join(QLatin1Char('\n')));
        if (!rect.contains(ink) || font.pixelSize() < smallest) {
            faults << QStringLiteral("%1 “%2” at %3: ink %4 in %5 at %6 px")
                          .arg(button->objectName(), button->captionLines().join(u'/'), Zoom(table),
                               QDebug::toString(ink), QDebug::toString(rect))
                          .arg(font.pixelSize());
        }
        // The line a view shows under the caption.
        const QString value = button->valueLine();
        if (value.isEmpty())
            continue;
        const QFont valueFont = button->valueLineFont();
        const QRect valueRect = button->valueLineRect();
        // The value is drawn centred in valueLineBox, yet its ink must fall inside valueLineRect.
        const QRect valueInk = Ink(button, valueFont, button->valueLineBox(), value);
        if (!valueRect.contains(valueInk) || valueFont.pixelSize() < smallest ||
            valueRect.intersects(rect)) {
            faults << QStringLiteral("%1 value “%2” at %3: ink %4 in %5 at %6 px")
                          .arg(button->objectName(), value, Zoom(table), QDebug::toString(valueInk),
                               QDebug::toString(valueRect))
                          .arg(valueFont.pixelSize());
        }
    }
    // Line counts at the current zoom, compared label by label with the counts passed in.
    const QMap<QString, int> lines = LabelLineCounts(table);
    for (const QLabel *label : table->findChildren<QLabel *>()) {
        const QRectF bounds =
            QFontMetricsF(label->font())
                .boundingRect(QRectF(label->contentsRect()),
                              int(label->alignment()) | Qt::TextWordWrap, label->text());
        // A label missing from `linesAtOwnSize` is expected to take 0 lines.
        const int expected = linesAtOwnSize.value(label->objectName());
        const int actual = lines.value(label->objectName());
        // Half a pixel of slack absorbs fractional font-metric heights.
        if (bounds.height() > label->contentsRect().height() + 0.5 || actual != expected) {
            faults << QStringLiteral("%1 “%2” at %3: %4 lines (%5 at 100 %), %6 px high in %7")
                          .arg(label->objectName(), label->text(), Zoom(table))
                          .arg(actual)
                          .arg(expected)
                          .arg(bounds.height())
                          .arg(label->contentsRect().height());
        }
    }
    return faults;
}

} // namespace test_support
