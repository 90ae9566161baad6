#pragma once

class QMessageBox;
class QWidget;

namespace table_window {

/// The box 关于 (帮助 → 关于): the program's name, its version and its licence; no one's name.
/// Window-modal to `owner`, which keeps it.
QMessageBox *CreateAboutBox(QWidget *owner);

} // namespace table_window
