#pragma once

#include <QFont>

namespace shell {

/// The three Chinese typefaces that the windows name.
enum class FontFace {
    SongTi, ///< 宋体, the default of every window and control
    HeiTi,  ///< 黑体
    KaiTi,  ///< 楷体_GB2312
};

/// Lets the typefaces' names resolve to fonts installed here; call once, with the application
/// object made and before any window. A face none of whose fonts is installed is drawn from
/// whatever installed font has the glyphs, and standard error says once which font stands in,
/// or that no Chinese font is installed.
void InstallFontSubstitutes();

/// Has 宋体 9 pt, 12 device pixels, drawn from the hand-tuned bitmaps its stand-in carries for
/// that size: strokes of one pixel in the text colour. Only on a screen of 24 bits per pixel or
/// more; elsewhere the text stays anti-aliased. Call once the application object exists, before
/// any text is laid out.
void UseBitmapStrikes();

/// A font of the given face, size in points and weight (regular or bold), at a zoom (1.0 = 100 %)
/// in whole pixels; without fallback fonts where the face is installed.
QFont ProgramFont(FontFace face, int points, bool bold = false, qreal zoom = 1.0);

/// 宋体 9 pt regular at a zoom: the font of every window and control that names none of its own.
QFont DefaultFont(qreal zoom = 1.0);

} // namespace shell
