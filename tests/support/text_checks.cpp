#include "support/text_checks.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QTextLayout>

#include <iconv.h>

#include <vector>

namespace test_support {

bool EncodableInGbk(const QString &text)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    QByteArray utf8 = text.toUtf8();
    std::vector<char> output(static_cast<std::size_t>(utf8.size()) * 2 + 4);
    char *in = utf8.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char *out = output.data();
    std::size_t outLeft = output.size();
    const bool converted =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return converted && inLeft == 0;
}

QString CharactersMissingFrom(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QString missing;
    // Each code point copied into a char32_t of its own: toUcs4() gives uints, which are not
    // to be read through a char32_t pointer.
    for (const char32_t character : text.toUcs4()) {
        if (character != U'\r' && character != U'\n' && !metrics.inFontUcs4(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

QString FamilyDrawing(const QFont &font, char32_t character)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // Glyph 0 is the box that stands for a missing glyph.
        if (run.rawFont().supportsCharacter(character) && !run.glyphIndexes().contains(0))
            return run.rawFont().familyName();
    }
    return QString();
}

} // namespace test_support
