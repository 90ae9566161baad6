#pragma once

class QWidget;

namespace shell {

/// Makes `window` a tool window of the program: deleted when closed, closed by Esc and by
/// Ctrl+W, in the program's default font.
void PrepareToolWindow(QWidget *window);

} // namespace shell
