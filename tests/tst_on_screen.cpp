// Detail windows end up wholly on the screen of the main window, wherever the window manager put
// them: the offscreen platform gives the two screens of support/two_screens.json, side by side,
// and frames two pixels wide; a factory stands in for the window manager's placement.
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "shell/shell.h"
#include "support/test_application.h"

#include <QAccessible>
#include <QScreen>
#include <QScrollBar>

namespace {

// Puts each window where a window manager might put it, whether it fits there or not.
class PlacingFactory : public shell::WindowFactory
{
public:
    // Every window this factory builds is moved to the same point, whatever screen that point
    // falls on.
    explicit PlacingFactory(QPoint place) : m_place(place) {}

    // Builds the window through the caller's callback, then moves it before handing it back, as a
    // window manager's placement would.
    QWidget *create(const std::function<QWidget *()> &build) override
    {
        QWidget *window = build();
        window->move(m_place);
        return window;
    }

private:
    QPoint m_place;
};

// Available geometries from the two-screen configuration: the right screen begins at x = 1024 and
// is smaller, 800 x 600.
const QRect kLeftScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 800, 600);

} // namespace

class OnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { test_support::FailOnUnexpectedWarnings(); }
    void cleanup() { shell::DeleteAllWindows(); }

    // Guards the other tests: if the configuration were not loaded, their expected geometries
    // would mean nothing.
    void theScreensAreAsConfigured()
    {
        const auto screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->availableGeometry(), kLeftScreen);
        QCOMPARE(screens[1]->availableGeometry(), kRightScreen);
    }

    // Worked cases: a frame 400 high at y 500 ends at 900, past 740, so it moves up to 740 − 400 =
    // 340; a frame 300 wide at x 900 moves left to 1024 − 300 = 724. Too tall a frame is cut to
    // the area's height at its top edge.
    void aFrameEndsUpInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("inside");
        const QRect panelBelow(0, 0, 1024, 740);
        QTest::newRow("inside: stays")
            << QRect(10, 20, 300, 400) << panelBelow << QRect(10, 20, 300, 400);
        QTest::newRow("touching every edge: stays")
            << QRect(0, 0, 1024, 740) << panelBelow << QRect(0, 0, 1024, 740);
        QTest::newRow("below the bottom: up")
            << QRect(10, 500, 300, 400) << panelBelow << QRect(10, 340, 300, 400);
        QTest::newRow("past the right edge: left")
            << QRect(900, 20, 300, 400) << panelBelow << QRect(724, 20, 300, 400);
        QTest::newRow("above and left: down and right")
            << QRect(-5, -30, 300, 400) << panelBelow << QRect(0, 0, 300, 400);
        QTest::newRow("taller: shrunk, at the top")
            << QRect(10, 100, 300, 800) << panelBelow << QRect(10, 0, 300, 740);
        QTest::newRow("larger both ways: the whole area")
            << QRect(-50, 100, 1200, 800) << panelBelow << QRect(0, 0, 1024, 740);
        QTest::newRow("another screen: onto this one")
            << QRect(1100, 20, 300, 400) << QRect(0, 30, 1024, 738) << QRect(724, 30, 300, 400);
        // On the right screen, a frame starting at x 900 lies left of its edge at 1024, so it
        // moves right to 1024.
        QTest::newRow("left of a screen that starts at 1024")
            << QRect(900, 20, 300, 400) << kRightScreen << QRect(1024, 20, 300, 400);
    }
    void aFrameEndsUpInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, inside);
        QCOMPARE(shell::FrameInside(frame, available), inside);
    }

    // With Cu's 276 x 593 frame: below the bottom gives 768 − 593 = 175; past the right edge gives
    // 1024 − 276 = 748; on the right screen, x 100 moves to 1024 and y 50 to 600 − 593 = 7.
    void detailWindowsEndUpOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QRect>("mainScreen");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<int>("z");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QRect>("frame");
        // Cu's window is 272 x 589 pixels, 276 x 593 with its frame.
        QTest::newRow("fits: stays where it was put")
            << kLeftScreen << QPoint(100, 50) << 29 << 1.0 << QRect(100, 50, 276, 593);
        QTest::newRow("below the bottom: up")
            << kLeftScreen << QPoint(100, 500) << 29 << 1.0 << QRect(100, 175, 276, 593);
        QTest::newRow("past the right edge: left")
            << kLeftScreen << QPoint(900, 10) << 29 << 1.0 << QRect(748, 10, 276, 593);
        QTest::newRow("above and left: down and right")
            << kLeftScreen << QPoint(-30, -40) << 29 << 1.0 << QRect(0, 0, 276, 593);
        QTest::newRow("on the other screen: onto the main window's")
            << kRightScreen << QPoint(100, 50) << 29 << 1.0 << QRect(1024, 7, 276, 593);
        // H's window at 150 % is 495 x 827 pixels.
        QTest::newRow("taller than the screen: shrunk")
            << kLeftScreen << QPoint(10, 10) << 1 << 1.5 << QRect(10, 0, 499, 768);
        QTest::newRow("larger than the screen both ways: shrunk")
            << kRightScreen << QPoint(1100, 10) << 1 << 3.0 << QRect(1024, 0, 800, 600);
    }
    void detailWindowsEndUpOnTheMainWindowsScreen()
    {
        QFETCH(QRect, mainScreen);
        QFETCH(QPoint, placed);
        QFETCH(int, z);
        QFETCH(qreal, zoom);
        QFETCH(QRect, frame);
        auto *main = new QWidget;
        // The main window is inset from its screen, e.g. for kRightScreen it becomes 380 x 280 at
        // (1044, 20), so its screen is unambiguously mainScreen.
        main->setGeometry(mainScreen.adjusted(20, 20, -400, -300));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->screen()->availableGeometry(), mainScreen);

        PlacingFactory factory(placed);
        auto *windows = new detail_window::DetailWindows(factory, main);
        windows->setZoom(zoom);
        windows->show(z);
        QWidget *window = windows->window(z);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // QTRY_COMPARE is used because the window may be moved onto the screen only after it has
        // been shown.
        QTRY_COMPARE(window->frameGeometry(), frame);

        // A window shrunk to fit shows the rest of its text by scrolling.
        auto *label = window->findChild<detail_window::DetailLabel *>();
        QScrollBar *scroll = label->verticalScrollBar();
        // A window counts as shrunk when its frame takes the screen's full height, which holds for
        // both shrunk rows and for no other row.
        const bool shrunk = frame.height() == mainScreen.height();
        QCOMPARE(scroll->isVisible(), shrunk);
        if (shrunk) {
            QCOMPARE(scroll->objectName(), QStringLiteral("textScrollBar"));
            QCOMPARE(QAccessible::queryAccessibleInterface(scroll)->text(QAccessible::Name),
                     QStringLiteral("文字滚动条"));
            QVERIFY(label->geometry().bottom() < window->height());
            QVERIFY(label->geometry().right() < window->width());
            // The scroll range plus the visible height equals the full text height at the
            // viewport's width, so scrolling to the maximum shows the last line.
            QCOMPARE(scroll->maximum() + label->viewport()->height(),
                     label->textHeight(label->viewport()->width()));
        }
    }
};

PERIODIC_TABLE_TEST_MAIN(OnScreenTest)
#include "tst_on_screen.moc"
