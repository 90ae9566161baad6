#pragma once

// The element detail windows: one per element, opened on demand from the main window.
#include "detail_window/detail_window_layout.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace detail_window {

/// The window object of one element: created on the element's first activation, it lives until
/// the program ends. Its window is built afresh whenever it is shown while closed, and is
/// destroyed when the user closes it.
class DetailWindow : public QObject
{
    Q_OBJECT

public:
    explicit DetailWindow(int atomicNumber, QObject *parent);

    int atomicNumber() const { return m_atomicNumber; }
    /// The open window, or null while closed.
    QWidget *window() const { return m_window; }

    /// Opens the window if it is closed, else brings it to the front; either way activates it.
    void Show();

private:
    QWidget *Build() const;

    int m_atomicNumber;
    QPointer<QWidget> m_window;
};

/// The name of element Z's window: its symbol, or Ic, Omm and UUn for In, As and element 110.
QString DetailWindowName(int atomicNumber);

/// The name of the label in element Z's window: Label1, or Be and df in those of Be and Es.
QString DetailLabelName(int atomicNumber);

/// Opens element Z's window (Z 1 to 112), or brings it to the front if it is open, and makes it
/// the active window. Returns at once. A failure raises shell::RuntimeError.
void ShowDetailWindow(int atomicNumber);

} // namespace detail_window
