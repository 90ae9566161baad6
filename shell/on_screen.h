#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace shell {

/// Where a window's frame `frame` lies wholly inside `available`: where it is now if it does;
/// otherwise shrunk to the size of `available` where it is larger, and moved no further than it
/// must.
QRect FrameInside(QRect frame, const QRect &available);

/// Once the window manager has placed `window` on its first showing, keeps the window with its
/// frame wholly inside the available geometry of the screen that shows `reference` (of its own
/// screen where `reference` is null): the window stays where it was put if it fits, and is
/// moved, and shrunk where it is larger, where it does not. Calls `shrunk` after shrinking it.
/// Call before the window first shows.
void KeepOnScreen(QWidget *window, const QWidget *reference, std::function<void()> shrunk);

} // namespace shell
