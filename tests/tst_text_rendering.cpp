// How the text comes out: 宋体 9 pt in solid strokes of the text colour, drawn from its font's
// bitmaps, bold where it is bold, at the same advances; the large title faces anti-aliased.
#include "detail_window/detail_window.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_pixels.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/form1_layout.h"

#include <QFontMetrics>
#include <QLabel>

using test_support::MeasureTextPixels;
using test_support::TextPixels;

namespace {

// Builds the failure message for QVERIFY2 as UTF-8, with the two fractions to two decimals and the
// contrast to one. For example, "Cu: 6200 text pixels, 0.95 in the text colour, median coverage
// 1.00, contrast 12.6:1".
QByteArray Describe(const QString &what, const TextPixels &text)
{
    return QStringLiteral("%1: %2 text pixels, %3 in the text colour, median coverage %4, "
                          "contrast %5:1")
        .arg(what)
        .arg(text.count)
        .arg(text.inTextColour, 0, 'f', 2)
        .arg(text.medianCoverage, 0, 'f', 2)
        .arg(text.strokeContrast, 0, 'f', 1)
        .toUtf8();
}

// What lies inside a widget's edge or frame.
QImage Inside(QWidget *widget, int inset)
{
    // grab() paints the widget into a pixmap, so this works on a form that has never been shown.
    const QImage image = widget->grab().toImage();
    // The rectangle shrinks by `inset` on every side. An 80 x 40 tile with inset 2 gives the 76 x
    // 36 region from (2, 2), which leaves the edge out of the measurement.
    return image.copy(image.rect().adjusted(inset, inset, -inset, -inset));
}

} // namespace

class TextRenderingTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test in this class fails on any warning that was not expected.
    void init() { test_support::FailOnUnexpectedWarnings(); }
    // Detail windows opened by one test are deleted, so OpenWindowNamed in the next test cannot
    // find them.
    void cleanup() { shell::DeleteAllWindows(); }

    void detailTextIsSolidInTheTextColour()
    {
        test_support::ShowDetailWindow(29);
        QWidget *copper = test_support::OpenWindowNamed(QStringLiteral("Cu"));
        QVERIFY(copper);
        // The grab is taken only once the window is exposed, so that it holds the drawn text.
        QVERIFY(QTest::qWaitForWindowExposed(copper));
        const TextPixels text = MeasureTextPixels(copper->grab().toImage(), shell::kFaceColour,
                                                  shell::kButtonTextColour);
        // More than 5000 pixels shows that all of the text was measured, not just a fragment of
        // it.
        QVERIFY2(text.count > 5000, Describe(QStringLiteral("Cu"), text)); // the whole text
        QVERIFY2(text.inTextColour >= 0.9, Describe(QStringLiteral("Cu"), text));
        QVERIFY2(text.strokeContrast >= 7, Describe(QStringLiteral("Cu"), text));
    }

    void tileCaptionsAreSolidAndBoldStaysBold()
    {
        table_window::Form1 form; // not shown: no tile has the focus rectangle
        for (auto *tile : form.findChildren<table_window::ElementTile *>()) {
            const QString name = tile->text();
            const TextPixels caption =
                MeasureTextPixels(Inside(tile, 2), tile->faceColour(), shell::kButtonTextColour);
            QVERIFY2(caption.inTextColour >= 0.9, Describe(name, caption));
            // Only bold captions are measured a second time, against the same caption in the
            // regular font.
            if (!tile->font().bold())
                continue;
            const QFont bold = tile->font();
            // The caption is redrawn in the default font, and the bold font is put back afterwards
            // so that the tile is left as it was.
            tile->setFont(shell::DefaultFont());
            const TextPixels regular =
                MeasureTextPixels(Inside(tile, 2), tile->faceColour(), shell::kButtonTextColour);
            tile->setFont(bold);
            // A bold stroke is two pixels wide where a regular one is one.
            QVERIFY2(caption.count >= 1.3 * regular.count,
                     Describe(name, caption) + " against " + Describe(name, regular));
        }
    }

    void onlySongTiAtNinePointIsDrawnWithoutAntiAliasing()
    {
        table_window::Form1 form;
        for (QLabel *label : form.findChildren<QLabel *>()) {
            // The text colour comes from each label's own palette, since labels need not use the
            // button text colour.
            const QColor textColour = label->palette().color(QPalette::WindowText);
            const TextPixels text = MeasureTextPixels(
                Inside(label, 1), label->palette().color(QPalette::Window), textColour);
            // QFont::pixelSize() returns -1 for a font sized in points, so only fonts set to 12
            // pixels count as 宋体 9 pt here.
            const bool songTi = label->font().pixelSize() == 12;
            // This checks both ways: 宋体 labels must be at least 90 % in the text colour, and every
            // other label must fall below that.
            QVERIFY2(songTi == (text.inTextColour >= 0.9), Describe(label->objectName(), text));
        }
    }

    void advancesAreTwelvePixelsForChineseAndSixForAscii_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void advancesAreTwelvePixelsForChineseAndSixForAscii()
    {
        QFETCH(bool, bold);
        const QFontMetrics metrics(shell::ProgramFont(shell::FontFace::SongTi, 9, bold));
        // Four characters and the full-width colon make 5 advances of 12, so 60 pixels.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("原子序数：")), 5 * 12);
        // Fifteen characters, spaces included, make 15 advances of 6, so 90 pixels. The bold row
        // must give the same widths.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("Cu 63.55 [Ar]3d")), 15 * 6);
    }
};

PERIODIC_TABLE_TEST_MAIN(TextRenderingTest)
#include "tst_text_rendering.moc"
