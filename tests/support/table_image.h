#pragma once

#include <QImage>

namespace test_support {

/// The table of a new main window at 100 %, as drawn while another window is active: no tile
/// shows the focus. Shows the main window and a second one, and deletes both.
QImage InactiveTableImage();

} // namespace test_support
