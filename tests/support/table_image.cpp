#include "support/table_image.h"

#include "table_window/form1.h"
#include "table_window/table_canvas.h"

#include <QTest>

namespace test_support {

QImage InactiveTableImage()
{
    table_window::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        return {};
    // What the window shows below its menu bar, where the table is.
    const QRect table(form.table()->mapTo(&form, QPoint(0, 0)), form.table()->size());
    return form.grab(table).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace test_support
