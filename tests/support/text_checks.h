#pragma once

#include <QFont>
#include <QString>

namespace test_support {

/// True when every character of `text` has a code in code page 936 (GBK).
bool EncodableInGbk(const QString &text);

/// The characters of `text` (line breaks aside) that `font` itself has no glyph for.
QString CharactersMissingFrom(const QFont &font, const QString &text);

} // namespace test_support
