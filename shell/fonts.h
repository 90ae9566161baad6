#pragma once

#include <QFont>

namespace shell {

/// The three Chinese typefaces that the windows name.
enum class FontFace {
    SongTi, ///< 宋体, the default of every window and control
    HeiTi,  ///< 黑体
    KaiTi,  ///< 楷体_GB2312
};

/// Lets the typefaces' names resolve to fonts installed here; call once, before any window.
void InstallFontSubstitutes();

/// A font of the given face, size in points and weight (regular or bold).
QFont ProgramFont(FontFace face, int points, bool bold = false);

/// 宋体 9 pt regular: the font of every window and control that names none of its own.
QFont DefaultFont();

} // namespace shell
