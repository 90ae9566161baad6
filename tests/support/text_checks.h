#pragma once

#include <QFont>
#include <QString>

namespace test_support {

/// True when every character of `text` has a code in code page 936 (GBK).
bool EncodableInGbk(const QString &text);

/// The characters of `text` (line breaks aside) that `font` itself has no glyph for.
QString CharactersMissingFrom(const QFont &font, const QString &text);

/// The family of the installed font from which `font` draws `character`, fallback fonts
/// included; an empty string when it draws the empty box of a missing glyph.
QString FamilyDrawing(const QFont &font, char32_t character);

} // namespace test_support
