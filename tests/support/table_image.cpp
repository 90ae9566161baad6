#include "support/table_image.h"

#include "table_window/form1.h"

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
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace test_support
