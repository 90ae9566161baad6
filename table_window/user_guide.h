#pragma once

#include <QWidget>

namespace table_window {

/// The window 使用说明 (帮助 → 使用说明, F1): how to use the mouse and the keyboard, what each
/// field of an element's window means with its unit, and where the data come from. Read only;
/// its text is compiled in.
class UserGuide : public QWidget
{
    Q_OBJECT

public:
    /// A window of its own that `owner` keeps (and deletes with itself).
    explicit UserGuide(QWidget *owner);
};

} // namespace table_window
