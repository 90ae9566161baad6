// At a scale factor of 2 (QT_SCALE_FACTOR=2, set by the test's environment) the windows are
// exactly twice their size, drawn sharp, and laid out as at 1.
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_pixels.h"
#include "support/windows.h"
#include "table_window/form1.h"

#include <QWindow>

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::DeleteAllWindows(); }

    void theMainWindowIsTwiceItsSize()
    {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        table_window::Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowHandle()->devicePixelRatio(), 2.0);
        QCOMPARE(form.size(), QSize(895, 561)); // laid out as at 1
        const QImage image = form.grab().toImage();
        QCOMPARE(image.size(), QSize(1790, 1122));
        // Iron's tile, its left edge at 32 + 7 * 48 pixels, every device pixel of its face.
        const QColor purple(192, 0, 192);
        QCOMPARE(image.pixelColor(2 * 368 + 10, 2 * 200 + 10), purple);
        QCOMPARE(image.pixelColor(2 * 368 + 11, 2 * 200 + 11), purple);
        // The raised edge is drawn as fine lines at device resolution, the face right inside.
        QCOMPARE(image.pixelColor(2 * 380, 2 * 200), QColor(Qt::white));
        QCOMPARE(image.pixelColor(2 * 380, 2 * 200 + 4), purple);
    }

    void aDetailWindowIsTwiceItsSizeAndItsTextWrapsAsAtOne()
    {
        test_support::ShowDetailWindow(29);
        QWidget *copper = test_support::OpenWindowNamed(QStringLiteral("Cu"));
        QVERIFY(copper);
        QVERIFY(QTest::qWaitForWindowExposed(copper));
        const auto &layout = detail_window::LayoutByAtomicNumber(29);
        QCOMPARE(copper->size(), shell::TwipsSize(layout.clientWidth, layout.clientHeight));
        QCOMPARE(copper->grab().toImage().size(), 2 * copper->size());
        auto *label = copper->findChild<detail_window::DetailLabel *>();
        // The font is twice as many device pixels: text is drawn at full resolution.
        QCOMPARE(label->font().pixelSize(), 12);
        const QImage text = label->grab().toImage();
        QCOMPARE(text.devicePixelRatio(), 2.0);
        // The font's bitmaps end at 16 pixels: at 24 the text stays anti-aliased, not jagged.
        const test_support::TextPixels pixels =
            test_support::MeasureTextPixels(text, shell::kFaceColour, shell::kButtonTextColour);
        QVERIFY(pixels.count > 10000);
        QVERIFY(pixels.inTextColour < 0.5);
    }

    void everyTextStillFitsItsWindow()
    {
        // The layouts were derived at a scale of 1. What is drawn at 2, measured in the window's
        // device pixels, must show every line, and nothing may reach the edge of what shows.
        for (int z = 1; z <= 118; ++z) {
            test_support::ShowDetailWindow(z);
            QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
            QVERIFY(window);
            const QString name = window->objectName();
            auto *label = window->findChild<detail_window::DetailLabel *>();
            const QRect shown = label->geometry().intersected(window->rect());
            const QImage image = window->grab(shown).toImage();
            QCOMPARE(image.devicePixelRatio(), 2.0);
            const QRect text = test_support::TextBounds(image, shell::kFaceColour);
            const auto extent = detail_window::DetailLabel::MeasureText(
                label->text(), label->font(), label->width());
            const int lastLineTop =
                2 * shell::TwipsToPixels(detail_window::kLinePitchTwips) * (extent.lines - 1);
            QVERIFY2(text.bottom() > lastLineTop, qPrintable(name)); // the last line is drawn
            QVERIFY2(text.bottom() < image.height() - 1, qPrintable(name));
            QVERIFY2(text.right() < image.width() - 1, qPrintable(name));
            window->close();
        }
    }
};

PERIODIC_TABLE_TEST_MAIN(HighDpiTest)
#include "tst_high_dpi.moc"
