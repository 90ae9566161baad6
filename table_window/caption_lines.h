#pragma once

#include <QString>
#include <QStringList>

namespace table_window {

/// The lines a tile's caption is drawn on, at every zoom and in whatever fonts stand in: the
/// lines it wraps to at 100 % in 宋体 9 pt ("钠 Na" and "11"; "钒 V 23" on one). Breaks fall
/// only between the caption's words.
QStringList CaptionLines(const QString &caption);

/// How far a tile's caption keeps clear of its edge at 100 %, in pixels.
inline constexpr int kCaptionInset = 2;

} // namespace table_window
