#pragma once

#include <QString>

namespace table_window {

/// The status line's text while a search is under way: what was typed and what it found,
/// "查找：xi → 锌 Zn 30（再输入 xi 找下一个）", the hint only where it finds more than one;
/// "查找：xq → 没有找到（…）" when it finds nothing (`found` 0). Empty when nothing is typed.
QString SearchStatusText(const QString &typed, int found, bool findsMore);

} // namespace table_window
