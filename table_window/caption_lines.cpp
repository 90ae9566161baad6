#include "table_window/caption_lines.h"

#include "shell/twips.h"
#include "table_window/form1_layout.h"

namespace table_window {

namespace {

// 宋体 9 pt, drawn from its stand-in's bitmaps, is 12 pixels wide for a Chinese character and 6
// for any other (tst_text_rendering holds it to that): the widths the lines are decided in, so
// that the fonts installed here cannot change them.
int Advance(QStringView text)
{
    int advance = 0;
    for (const QChar c : text)
        advance += c.unicode() >= 0x2E80 ? 12 : 6;
    return advance;
}

} // namespace

QStringList CaptionLines(const QString &caption)
{
    const int width = shell::TwipsToPixels(kTileWidth) - 2 * kCaptionInset;
    QStringList lines;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && Advance(lines.back()) + Advance(u" ") + Advance(word) <= width)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

} // namespace table_window
