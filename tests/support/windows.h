#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace table_window {
class ElementTile;
}

namespace test_support {

/// The name element Z's window must have: its symbol, or Ic, Omm and UUn for In, As and 110.
QString ExpectedWindowName(int z);

/// Opens element Z's detail window as a tile of the main window would, without a main window.
void ShowDetailWindow(int z);

/// The visible top-level windows other than the main window.
QList<QWidget *> OpenDetailWindows();

/// The visible detail window named `name`, or null.
QWidget *OpenWindowNamed(const QString &name);

/// Element Z's tile on the main window `form`.
table_window::ElementTile *TileOf(QWidget *form, int z);

/// The control names of the main window's 129 buttons in their tab order.
QStringList ExpectedTabNames();

} // namespace test_support
