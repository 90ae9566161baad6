// The detail windows as windows: Esc and Ctrl+W close the active one, and a zoom opens them
// larger or smaller, with their whole text in view at every step of the main window's zoom. A
// font of whole pixels may take a little more room than the layout scaled: at 90 % the font is
// 11 pixels where the layout gives 10.8, and a window grows to hold its text.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "shell/twips.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QAbstractTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// The lines the label's text takes as it shows now.
int LinesShown(const detail_window::DetailLabel *label)
{
    int lines = 0;
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

} // namespace

class DetailWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::DeleteAllWindows(); }

    void escAndCtrlWCloseTheActiveDetailWindowOnly_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << (Qt::ControlModifier | Qt::Key_W);
    }
    void escAndCtrlWCloseTheActiveDetailWindowOnly()
    {
        QFETCH(QKeyCombination, key);
        auto *form = new table_window::Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(test_support::TileOf(form, 1), Qt::LeftButton);
        QPointer<QWidget> hydrogen = test_support::OpenWindowNamed(QStringLiteral("H"));
        QTest::mouseClick(test_support::TileOf(form, 2), Qt::LeftButton);
        QPointer<QWidget> helium = test_support::OpenWindowNamed(QStringLiteral("He"));
        QVERIFY(hydrogen && helium);
        QVERIFY(QTest::qWaitForWindowActive(helium));

        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(helium.isNull()); // closed and gone
        QVERIFY(hydrogen->isVisible());
        QVERIFY(form->isVisible());

        // In the main window the key closes nothing.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        QVERIFY(form->isVisible());
        QVERIFY(hydrogen->isVisible());

        hydrogen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hydrogen));
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(hydrogen.isNull());
        QVERIFY(form->isVisible());
    }

    void aZoomScalesTheWindowsOpenedAfterIt_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QSize>("copperSize");
        QTest::addColumn<int>("pitch");
        // The steps of the main window's zoom; small screens start below 100 %.
        QTest::newRow("50 %") << 0.5 << QSize(136, 295) << 6;
        QTest::newRow("67 %") << 0.67 << QSize(182, 395) << 8;
        QTest::newRow("75 %") << 0.75 << QSize(204, 442) << 9;
        QTest::newRow("90 %") << 0.9 << QSize(245, 530) << 11;
        QTest::newRow("100 %") << 1.0 << QSize(272, 589) << 12;
        QTest::newRow("125 %") << 1.25 << QSize(340, 736) << 15;
        QTest::newRow("150 %") << 1.5 << QSize(408, 884) << 18;
        QTest::newRow("175 %") << 1.75 << QSize(476, 1031) << 21;
        QTest::newRow("200 %") << 2.0 << QSize(544, 1178) << 24;
        QTest::newRow("250 %") << 2.5 << QSize(680, 1473) << 30;
        QTest::newRow("300 %") << 3.0 << QSize(816, 1767) << 36;
    }
    void aZoomScalesTheWindowsOpenedAfterIt()
    {
        QFETCH(qreal, zoom);
        QFETCH(QSize, copperSize);
        QFETCH(int, pitch);
        shell::WindowFactory factory;
        detail_window::DetailWindows windows(factory);
        windows.setZoom(zoom);
        QStringList misfits;
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            const int z = entry.record.atomicNumber;
            windows.show(z);
            QWidget *window = windows.window(z);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (z == 29)
                QCOMPARE(window->size(), copperSize);
            auto *label = window->findChild<detail_window::DetailLabel *>();
            QCOMPARE(label->font().pixelSize(), pitch);
            const QTextDocument *text = label->document();
            const QTextBlock first = text->firstBlock();
            QCOMPARE(text->documentLayout()->blockBoundingRect(first.next()).top() -
                         text->documentLayout()->blockBoundingRect(first).top(),
                     first.layout()->lineCount() * pitch);
            // The whole text in view, two lines to spare below it.
            const int visibleHeight =
                std::min(label->geometry().bottom() + 1, window->height()) - label->y();
            const int visibleWidth = std::min(label->width(), window->width() - label->x());
            const auto extent =
                detail_window::DetailLabel::MeasureText(label->text(), label->font(), visibleWidth);
            // The layout scaled; taller only where the text needs it, by no more than it needs.
            const auto &layout = detail_window::LayoutByAtomicNumber(z);
            const QSize scaled = shell::TwipsSize(layout.clientWidth, layout.clientHeight, zoom);
            QCOMPARE(window->width(), scaled.width());
            if (window->height() != scaled.height() &&
                (window->height() < scaled.height() ||
                 text->size().height() + 2 * pitch != visibleHeight))
                misfits << window->objectName() + QStringLiteral(" (grown)");
            if (text->size().height() + 2 * pitch > visibleHeight ||
                extent.widestLine > visibleWidth || extent.lines != LinesShown(label) ||
                label->verticalScrollBar()->isVisible())
                misfits << window->objectName();
            window->close();
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char(' '))));
    }

    void windowsAlreadyOpenKeepTheirSize()
    {
        shell::WindowFactory factory;
        detail_window::DetailWindows windows(factory);
        windows.show(29);
        QPointer<QWidget> copper = windows.window(29);
        QVERIFY(QTest::qWaitForWindowExposed(copper));
        windows.setZoom(2.0);
        windows.show(29);
        QCOMPARE(copper->size(), QSize(272, 589));
        windows.show(26);
        QVERIFY(QTest::qWaitForWindowExposed(windows.window(26)));
        QCOMPARE(windows.window(26)->size(), QSize(544, 948));
        copper->close();
        QTRY_VERIFY(copper.isNull());
        windows.show(29); // built afresh, at the zoom of now
        QCOMPARE(windows.window(29)->size(), QSize(544, 1178));
    }
};

PERIODIC_TABLE_TEST_MAIN(DetailWindowsTest)
#include "tst_detail_windows.moc"
