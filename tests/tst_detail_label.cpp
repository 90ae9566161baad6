// The text of a detail window: how it looks at rest, recorded in tests/fixtures/detail_windows.
#include "support/test_application.h"
#include "support/windows.h"

#include <QImage>

namespace {

// Where two pictures of the same size differ: the number of pixels and the first of them.
QByteArray Differences(const QImage &actual, const QImage &expected)
{
    int count = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    return QByteArray::number(count) + " pixels differ, the first at (" +
           QByteArray::number(first.x()) + ", " + QByteArray::number(first.y()) + ")";
}

} // namespace

class DetailLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::DeleteAllWindows(); }

    void theWindowAtRestLooksAsRecorded_data()
    {
        QTest::addColumn<int>("z");
        QTest::newRow("H, its label below and beyond the window") << 1;
        QTest::newRow("Fe") << 26;
        QTest::newRow("Cu, the tallest") << 29;
        QTest::newRow("Og, the last") << 118;
    }
    void theWindowAtRestLooksAsRecorded()
    {
        QFETCH(int, z);
        test_support::ShowDetailWindow(z);
        QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage expected = QImage(QStringLiteral(FIXTURES "/%1.png").arg(window->objectName()))
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, Differences(actual, expected));
    }
};

PERIODIC_TABLE_TEST_MAIN(DetailLabelTest)
#include "tst_detail_label.moc"
