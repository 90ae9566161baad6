#pragma once

// The element detail windows: one per element, opened on demand from the main window.
#include "detail_window/detail_window_layout.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace shell {
class WindowFactory;
}

namespace detail_window {

/// The detail windows opened from one main window: at most one open per element. Each window is
/// built afresh whenever it is opened while closed, belongs to no other window, and is destroyed
/// when the user closes it. A window that opens ends up wholly on the screen of the main window
/// (the parent widget), or on its own screen without one.
class DetailWindows : public QObject
{
    Q_OBJECT

public:
    /// Makes and shows the windows through `factory`, which must outlive this object.
    explicit DetailWindows(shell::WindowFactory &factory, QObject *parent = nullptr);

    /// Opens element Z's window (Z 1 to 118), or brings it to the front if it is open, and makes
    /// it the active window. Returns at once. Where the window cannot be made or shown, the user
    /// is told and the program ends (shell::ReportRuntimeError).
    void show(int atomicNumber);

    /// Element Z's open window, or null while it is closed.
    QWidget *window(int atomicNumber) const;

    /// Windows opened from now on are built at `zoom` (1.0 = 100 %, the start): their layout
    /// and font scaled by it, a window taller where its text needs a few pixels more to keep
    /// two lines to spare. Windows already open keep their size.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }

private:
    shell::WindowFactory &m_factory;
    std::vector<QPointer<QWidget>> m_windows; // by atomic number - 1
    qreal m_zoom = 1.0;
};

/// Builds element Z's window at `zoom`, closed: caption, size, the label with its detail text,
/// and Esc and Ctrl+W to close it.
QWidget *BuildDetailWindow(int atomicNumber, qreal zoom = 1.0);

/// The name of element Z's window: its symbol, or Ic, Omm and UUn for In, As and element 110.
QString DetailWindowName(int atomicNumber);

/// The name of the label in element Z's window: Label1, or Be and df in those of Be and Es.
QString DetailLabelName(int atomicNumber);

} // namespace detail_window
