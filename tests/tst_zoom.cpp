// The table at every zoom step: places and sizes scale, captions keep their lines and fit, the
// window grows and shrinks with the table. Runs on an offscreen screen of 3840 x 2160 (set by the
// test's environment), which holds the window at every step.
#include "detail_window/detail_window.h"
#include "shell/shell.h"
#include "support/table_fit.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/caption_lines.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/form1_layout.h"
#include "table_window/graphical_button.h"
#include "table_window/table_canvas.h"
#include "table_window/zoom_steps.h"

#include <QLabel>
#include <QScreen>
#include <QTextLayout>

using table_window::Form1;
using table_window::GraphicalButton;

namespace {

// Names a data row by its percentage rounded to a whole number. For example, 1.25 becomes "125 %".
QString StepName(double zoom)
{
    return QStringLiteral("%1 %").arg(zoom * 100, 0, 'f', 0);
}

// The rectangles of the table's tiles, placeholders, swatches and framed headings, by name.
QMap<QString, QRect> Places(const table_window::TableCanvas *table)
{
    QMap<QString, QRect> places;
    // Every child that is not a QLabel is kept, and among labels only those framed with
    // QFrame::Box.
    for (const QWidget *child : table->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        // Keys are object names, so a later child with the same name replaces an earlier one.
        if (!label || label->frameShape() == QFrame::Box)
            places.insert(child->objectName(), child->geometry());
    }
    return places;
}

// Qt's own word wrap of `text` in `font` at `width` pixels.
QStringList WrappedLines(const QString &text, const QFont &font, int width)
{
    // The layout uses centred word wrap, and every line is given the same width.
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine() returns an invalid line once all of the text is laid out, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Trimming drops the space left at the wrap point, so lines compare equal to CaptionLines
        // output.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT

private:
    // Created and shown in init(). cleanup() deletes it together with any detail windows.
    Form1 *m_form = nullptr;
    // The geometry of each place at 100 %, taken in init() before any zoom. Every scaled rectangle
    // is checked against it.
    QMap<QString, QRect> m_placesAtOwnSize;
    // The number of lines each label shows at 100 %. TextsThatDoNotFit holds every zoom to the
    // same counts.
    QMap<QString, int> m_labelLines;

    table_window::TableCanvas *Table() const { return m_form->table(); }

    // Adds one data row per entry of kZoomSteps, named by StepName.
    void AddStepRows()
    {
        QTest::addColumn<double>("zoom");
        for (const double zoom : table_window::kZoomSteps)
            QTest::newRow(qPrintable(StepName(zoom))) << zoom;
    }

private slots:
    // The window at the largest step must fit on the screen. A screen of another size would make
    // the size tests meaningless.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(3840, 2160)); }
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        m_form = new Form1;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        // Recorded straight after show, while the table is still at its own size.
        m_placesAtOwnSize = Places(Table());
        m_labelLines = test_support::LabelLineCounts(Table());
    }
    void cleanup() { shell::DeleteAllWindows(); }

    void placesAndSizesScale_data() { AddStepRows(); }
    void placesAndSizesScale()
    {
        QFETCH(double, zoom);
        m_form->zoomTo(zoom);
        QCOMPARE(Table()->zoom(), zoom);
        // For example, at 1.25 the width 895 scales to 1118.75 and rounds to 1119, and the height
        // 561 scales to 701.25 and rounds to 701.
        QCOMPARE(Table()->size(), QSize(qRound(895 * zoom), qRound(561 * zoom)));
        const QMap<QString, QRect> places = Places(Table());
        for (auto own = m_placesAtOwnSize.cbegin(); own != m_placesAtOwnSize.cend(); ++own) {
            const QRect rect = places.value(own.key());
            // Each edge is the edge at 100 %, scaled and rounded.
            const QRect scaled = own.value();
            // right() + 1 and bottom() + 1 are the exclusive edges. Scaling them, rather than the
            // width, keeps neighbours' shared edges equal. At 1.25, a left edge of 10 must land on
            // 12 or 13.
            QVERIFY2(qAbs(rect.left() - scaled.left() * zoom) <= 0.5 &&
                         qAbs(rect.top() - scaled.top() * zoom) <= 0.5 &&
                         qAbs(rect.right() + 1 - (scaled.right() + 1) * zoom) <= 0.5 &&
                         qAbs(rect.bottom() + 1 - (scaled.bottom() + 1) * zoom) <= 0.5,
                     qPrintable(own.key()));
            // What overlaps at 100 % overlaps or meets at every zoom, so that no gap opens
            // between tiles and frames, and what lies apart stays apart.
            for (auto other = std::next(own); other != m_placesAtOwnSize.cend(); ++other) {
                const QRect otherRect = places.value(other.key());
                // Growing the rectangle by one pixel lets tiles that only touch count as meeting.
                const bool meets = rect.adjusted(-1, -1, 1, 1).intersects(otherRect);
                // Places that overlapped at 100 % must still overlap or touch. Places that were
                // apart must not intersect.
                QVERIFY2(
                    own.value().intersects(other.value()) ? meets : !rect.intersects(otherRect),
                    qPrintable(QStringLiteral("%1 %2 at 100 %: %3 %4; now %5 %6")
                                   .arg(own.key(), other.key())
                                   .arg(QDebug::toString(own.value()),
                                        QDebug::toString(other.value()), QDebug::toString(rect),
                                        QDebug::toString(places.value(other.key())))));
            }
        }
    }

    void captionsKeepTheirLinesAndFit_data() { AddStepRows(); }
    void captionsKeepTheirLinesAndFit()
    {
        QFETCH(double, zoom);
        // Zooms the table alone. The window's size plays no part in whether captions fit.
        Table()->setZoom(zoom);
        const QStringList faults = test_support::TextsThatDoNotFit(Table(), m_labelLines);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void captionLinesAreThoseOfTheOwnSize()
    {
        // At 100 % in 宋体 9 pt every caption is drawn in its own font on the lines Qt's word
        // wrap gives it.
        const auto buttons = Table()->findChildren<GraphicalButton *>();
        for (const GraphicalButton *button : buttons) {
            // Buttons without text draw no caption, so there is nothing to compare.
            if (button->text().isEmpty())
                continue;
            // At 100 % the caption is drawn in the widget's own font, not in one scaled down to
            // fit.
            QCOMPARE(button->captionFont(), button->font());
            QCOMPARE(button->captionLines(),
                     WrappedLines(button->text(), button->font(), button->captionRect().width()));
        }
    }

    void tellingCaptionLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("sodium on two") << "钠 Na 11" << QStringList{"钠 Na", "11"};
        QTest::newRow("iron on two") << "铁 Fe 26" << QStringList{"铁 Fe", "26"};
        QTest::newRow("vanadium on one") << "钒 V 23" << QStringList{"钒 V 23"};
        QTest::newRow("two characters") << "钅卢 Rf 104" << QStringList{"钅卢 Rf", "104"};
        QTest::newRow("actinide placeholder on three")
            << "锕系 Ac-Lr 89-103" << QStringList{"锕系", "Ac-Lr", "89-103"};
    }
    // CaptionLines splits a caption without any font or width. The rows pin its choice of two, one
    // or three lines.
    void tellingCaptionLines()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QCOMPARE(table_window::CaptionLines(caption), lines);
    }

    void theWindowGrowsAndShrinksWithTheTable()
    {
        // The part of the window outside the table, measured at 100 %. It must stay the same at
        // every zoom.
        const QSize controls = m_form->size() - Table()->size();
        QCOMPARE(Table()->size(), QSize(895, 561));
        QList<double> steps{1};
        // Six steps of zoomIn from 100 % reach 300 %. The list records each step for the
        // comparison below.
        for (int i = 0; i < 6; ++i) {
            m_form->zoomIn();
            steps << m_form->zoom();
        }
        QCOMPARE(steps, (QList<double>{1, 1.25, 1.5, 1.75, 2, 2.5, 3}));
        QCOMPARE(m_form->size(), Table()->size() + controls);
        // A further zoomIn at the last step leaves the zoom at 3.0.
        m_form->zoomIn(); // 300 % is the last step
        QCOMPARE(m_form->zoom(), 3.0);
        m_form->zoomOut();
        QCOMPARE(m_form->zoom(), 2.5);
        // TableSize gives the table's size at a zoom, so the window is that size plus the same
        // controls.
        QCOMPARE(m_form->size(), table_window::TableSize(2.5) + controls);
        m_form->zoomToOriginalSize();
        // zoomToOriginalSize returns to 895 x 561 however far the table was zoomed.
        QCOMPARE(m_form->size(), QSize(895, 561) + controls);
        // The screen holds the window at 100 %: 缩小 stops there.
        m_form->zoomOut();
        QCOMPARE(m_form->zoom(), 1.0);
    }

    void shortcutsZoom_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl++") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 1.25;
        QTest::newRow("Ctrl+=") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 1.25;
        QTest::newRow("Ctrl+-") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 1.5;
        QTest::newRow("Ctrl+0") << QKeySequence(Qt::CTRL | Qt::Key_0) << 1.0;
    }
    void shortcutsZoom()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(double, zoom);
        // The shortcuts act only on the active window, so the test waits for activation first.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // Ctrl+- and Ctrl+0 rows start at 175 %, so that 1.5 and 1.0 show a change. From 100 % the
        // zoom would stay at 1.0.
        if (keys[0].key() == Qt::Key_Minus || keys[0].key() == Qt::Key_0)
            m_form->zoomTo(1.75);
        QTest::keySequence(m_form, keys);
        QCOMPARE(m_form->zoom(), zoom);
        QCOMPARE(Table()->size(), table_window::TableSize(zoom));
    }

    void aDetailWindowOpensAtTheTablesZoom()
    {
        m_form->zoomTo(2);
        // Clicking tile 26 opens the detail window named "Fe".
        QTest::mouseClick(test_support::TileOf(m_form, 26), Qt::LeftButton);
        QWidget *iron = test_support::OpenWindowNamed(QStringLiteral("Fe"));
        QVERIFY(iron);
        // Reference windows built directly at zoom 2 and zoom 1, owned by unique_ptr so that they
        // are deleted at the end.
        const std::unique_ptr<QWidget> atTwo(detail_window::BuildDetailWindow(26, 2));
        const std::unique_ptr<QWidget> atOne(detail_window::BuildDetailWindow(26, 1));
        QCOMPARE(iron->size(), atTwo->size());
        // More than one and a half times the width at zoom 1 shows that the window scaled rather
        // than just growing slightly.
        QVERIFY(iron->width() > atOne->width() * 3 / 2);
        // Closed here so that it does not stay open after the test.
        iron->close();
    }

    void theFocusFrameStandsOutOnEveryCategory_data()
    {
        QTest::addColumn<QString>("swatch");
        // Rows are named by the swatch's label, and the data is the button's object name that the
        // test looks up.
        for (const table_window::SwatchSpec &swatch : table_window::Swatches())
            QTest::newRow(qPrintable(swatch.labelName)) << swatch.controlName;
    }
    void theFocusFrameStandsOutOnEveryCategory()
    {
        QFETCH(QString, swatch);
        auto *button = m_form->findChild<GraphicalButton *>(swatch);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        button->setFocus();
        const QImage image = button->grab().toImage();
        const int band = button->focusBandWidth();
        QCOMPARE(band, 2);
        // A black band outside a white one, solid along every side: no dotted ring. On any face
        // one of the two stands at least 4.5:1 from it.
        const QRect outer = image.rect().adjusted(1, 1, -1, -1);
        // The black ring starts at `outer`, and the white one starts `band` pixels further in.
        for (const auto &[ring, colour] :
             {std::pair(outer, QColor(Qt::black)),
              std::pair(outer.adjusted(band, band, -band, -band), QColor(Qt::white))}) {
            // Each ring is `band` lines deep. With band 2 on a 40 x 30 grab, black lies at insets
            // 1 and 2, and white starts at (3, 3).
            for (int i = 0; i < band; ++i) {
                const QRect line = ring.adjusted(i, i, -i, -i);
                for (int x = line.left(); x <= line.right(); ++x) {
                    QCOMPARE(image.pixelColor(x, line.top()), colour);
                    QCOMPARE(image.pixelColor(x, line.bottom()), colour);
                }
                for (int y = line.top(); y <= line.bottom(); ++y) {
                    QCOMPARE(image.pixelColor(line.left(), y), colour);
                    QCOMPARE(image.pixelColor(line.right(), y), colour);
                }
            }
        }
    }

    void theFocusFrameScalesWithTheZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("band");
        // The band is twice the zoom: 2, 4 and 6 pixels.
        QTest::newRow("100 %") << 1.0 << 2;
        QTest::newRow("200 %") << 2.0 << 4;
        QTest::newRow("300 %") << 3.0 << 6;
    }
    void theFocusFrameScalesWithTheZoom()
    {
        QFETCH(double, zoom);
        QFETCH(int, band);
        m_form->zoomTo(zoom);
        auto *iron = m_form->findChild<GraphicalButton *>(QStringLiteral("Command24"));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        iron->setFocus();
        QCOMPARE(iron->focusBandWidth(), band);
        const QImage image = iron->grab().toImage();
        // Along the middle of the left side: the black band, then the white one.
        const int y = image.height() / 2;
        // The bands begin after an edge of max(1, round(zoom)) pixels. At 200 %, x 2 to 5 are
        // black and x 6 to 9 are white. At 100 %, x 1 to 2 are black and x 3 to 4 are white.
        const int overlap = qMax(1, qRound(zoom));
        for (int x = overlap; x < overlap + band; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::black));
        for (int x = overlap + band; x < overlap + 2 * band; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    }
};

PERIODIC_TABLE_TEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
