#pragma once

// The periodic table window: the main window with its tiles, headings, legend and title.
#include "table_window/category_colour.h"
#include "table_window/form1.h"

namespace table_window {

/// Creates the main window, with all its tiles and labels, at 100 % or, on a screen too small
/// for that, zoomed out to fit; it is shown by the caller.
inline QWidget *CreateForm1()
{
    auto *form = new Form1;
    form->fitScreen();
    return form;
}

} // namespace table_window
