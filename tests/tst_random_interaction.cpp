// Thousands of random steps of a person's use (clicks, keys, closing, resizing, closing the main
// window) checked after each one against a small model of what must be open, active and
// focused. Each run prints its seed; PERIODIC_TABLE_SEED replays one, PERIODIC_TABLE_STEPS sets
// the length.
#include "catalogue/catalogue.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <map>
#include <set>

using namespace test_support;

namespace {

// What must hold after every step.
struct Model
{
    // Starts true because StartSession opens the main window.
    bool formOpen = true;
    std::set<int> open;    // elements whose windows are open
    // Set to −1 after any close, because which window the system activates next is not modelled.
    // Mismatch checks the active window only when this value is positive.
    int active = 0;        // 0: the main window; Z: that element's window; -1: not known
    int focus = 0;         // index of the focused button in the tab order
    // Compared in Mismatch with the number of lastWindowClosed signals received.
    int endedSessions = 0; // how often the last window has closed
};

// Returns the fallback when the variable is unset or not an integer. A value of 0 counts as set,
// so PERIODIC_TABLE_STEPS=0 runs no steps.
int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class RandomInteractionTest : public QObject
{
    Q_OBJECT

private:
    // Becomes null once the main window deletes itself on close. Mismatch uses this to compare
    // with formOpen.
    QPointer<table_window::Form1> m_form;
    Model m_model;
    // Model focus indexes into this list, and focus steps wrap modulo its size.
    QStringList m_tabNames = ExpectedTabNames();
    // The reverse lookup from a detail window's object name to its atomic number, filled for 1 to
    // 118 in initTestCase.
    std::map<QString, int> m_elementByWindowName;
    int m_lastWindowClosedSignals = 0;
    // Seeded in RunSteps, so that a given seed replays the same sequence of steps.
    QRandomGenerator m_random;

    // Each session gets a new main window and waits until it is active, so that the first clicks
    // and keys land. The set of open windows is kept, and it is empty whenever a session restarts.
    void StartSession()
    {
        m_form = new table_window::Form1;
        m_form->setAttribute(Qt::WA_DeleteOnClose);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        m_model.formOpen = true;
        m_model.active = 0;
        m_model.focus = 0;
    }

    // bounded() excludes its upper limit, so clicks fall on elements 1 to 112.
    int RandomElement() { return int(m_random.bounded(1, 113)); }

    // Picks one open element with equal chance by walking the ordered set. The caller must ensure
    // the set is not empty.
    int RandomOpenElement()
    {
        auto it = m_model.open.begin();
        std::advance(it, m_random.bounded(int(m_model.open.size())));
        return *it;
    }

    // The tile's position in the expected tab order, or −1 if its object name is not in the list.
    int TabIndexOfTile(int z) const
    {
        return int(m_tabNames.indexOf(TileOf(m_form, z)->objectName()));
    }

    // Keyboard steps activate the main window first, so that keys go to its focused button and the
    // model's active window is known to be 0.
    void ActivateMainWindow()
    {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        m_model.active = 0;
    }

    // Inserting into the set ignores duplicates, so clicking an element whose window is already
    // open keeps one entry. That element's window is expected to become active.
    void Opened(int z)
    {
        m_model.open.insert(z);
        m_model.active = z;
    }

    // Must be called after formOpen and open are updated. Only the close that leaves no window at
    // all counts as an ended session.
    void Closed()
    {
        m_model.active = -1;
        if (!m_model.formOpen && m_model.open.empty())
            ++m_model.endedSessions;
    }

    // One step; returns what it did, for the report of a failure.
    QString Step()
    {
        // Kinds 0–8: clicks (0–1), a click plus a double-click (2), a key press (3), tabbing (4),
        // closing a detail window (5–6), a resize (7) and a possible main-window close (8). With
        // the main window gone, kinds 0–5 close a detail window instead, since there are no tiles
        // to click.
        const int kind = int(m_random.bounded(9));
        if (!m_model.formOpen && kind < 6 && !m_model.open.empty())
            return CloseDetailWindow();
        switch (kind) {
        case 0:
        case 1: {
            const int z = RandomElement();
            QTest::mouseClick(TileOf(m_form, z), Qt::LeftButton);
            Opened(z);
            m_model.focus = TabIndexOfTile(z);
            return QStringLiteral("click %1").arg(z);
        }
        case 2: {
            const int z = RandomElement();
            QTest::mouseClick(TileOf(m_form, z), Qt::LeftButton);
            // Extra clicks on one tile must still leave a single window for that element.
            QTest::mouseDClick(TileOf(m_form, z), Qt::LeftButton);
            Opened(z);
            m_model.focus = TabIndexOfTile(z);
            return QStringLiteral("click twice and double-click %1").arg(z);
        }
        case 3: {
            ActivateMainWindow();
            const Qt::Key key = m_random.bounded(2) ? Qt::Key_Space : Qt::Key_Return;
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused, key);
            // Only a tile is expected to open a window. Space or Return on any other focused
            // widget leaves the model unchanged.
            if (auto *tile = qobject_cast<table_window::ElementTile *>(focused))
                Opened(tile->atomicNumber());
            return QStringLiteral("key %1 on %2").arg(key).arg(focused->objectName());
        }
        case 4: {
            ActivateMainWindow();
            const bool back = m_random.bounded(2);
            const int count = int(m_random.bounded(1, 6));
            for (int i = 0; i < count; ++i)
                QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab);
            const int n = int(m_tabNames.size());
            // The double modulo keeps a backward result non-negative. For example, with n = 10,
            // focus 1 and three Shift+Tabs, (1 − 3) % 10 = −2, then (−2 + 10) % 10 = 8.
            m_model.focus = ((m_model.focus + (back ? -count : count)) % n + n) % n;
            return QStringLiteral("%1 x %2").arg(back ? "Shift+Tab" : "Tab").arg(count);
        }
        case 5:
        case 6:
            if (!m_model.open.empty())
                return CloseDetailWindow();
            return QStringLiteral("nothing to close");
        case 7: {
            if (m_model.open.empty())
                return QStringLiteral("nothing to resize");
            const int z = RandomOpenElement();
            QWidget *window = OpenWindowNamed(ExpectedWindowName(z));
            // Takes the first child widget as the label. Resizing or moving the window must not
            // change its geometry.
            QWidget *label = window->findChildren<QWidget *>().value(0);
            const QRect before = label->geometry();
            window->resize(int(m_random.bounded(20, 600)), int(m_random.bounded(20, 800)));
            window->move(int(m_random.bounded(0, 500)), int(m_random.bounded(0, 500)));
            // The "FAILED" prefix is caught in RunSteps and reported in place of the model
            // comparison.
            if (label->geometry() != before)
                return QStringLiteral("FAILED: resizing %1 moved its label").arg(z);
            return QStringLiteral("resize and move %1").arg(z);
        }
        default:
            // When the main window is open, it is closed with a chance of 1/4 on this kind, so 1/9
            // × 1/4 = 1/36 per step.
            if (!m_model.formOpen || m_random.bounded(4) != 0)
                return QStringLiteral("keep the main window");
            m_form->close();
            m_model.formOpen = false;
            Closed();
            return QStringLiteral("close the main window");
        }
    }

    // Precondition: at least one detail window is open. The model is updated after the real close.
    QString CloseDetailWindow()
    {
        const int z = RandomOpenElement();
        OpenWindowNamed(ExpectedWindowName(z))->close();
        m_model.open.erase(z);
        Closed();
        return QStringLiteral("close %1").arg(z);
    }

    // Compares the program with the model; returns what differs, or nothing.
    QString Mismatch()
    {
        // Runs pending deferred deletions so that closed windows are destroyed, and m_form reads
        // null, before they are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::set<int> open;
        for (QWidget *window : OpenDetailWindows()) {
            const auto found = m_elementByWindowName.find(window->objectName());
            // A window whose name maps to no element, or to an element already seen, is reported.
            if (found == m_elementByWindowName.end() || !open.insert(found->second).second)
                return QStringLiteral("unexpected window %1").arg(window->objectName());
        }
        if (open != m_model.open)
            return QStringLiteral("%1 windows open, %2 expected")
                .arg(open.size())
                .arg(m_model.open.size());
        if (m_model.formOpen != !m_form.isNull())
            return QStringLiteral("the main window is %1").arg(m_form ? "open" : "closed");
        if (m_lastWindowClosedSignals != m_model.endedSessions)
            return QStringLiteral("the program ended %1 times, %2 expected")
                .arg(m_lastWindowClosedSignals)
                .arg(m_model.endedSessions);
        if (m_model.active > 0) {
            QWidget *expected = OpenWindowNamed(ExpectedWindowName(m_model.active));
            // Activation can lag, so the test waits up to 2000 ms before reporting.
            if (!QTest::qWaitForWindowActive(expected, 2000))
                return QStringLiteral("%1 is not the active window").arg(m_model.active);
        }
        // Focus is compared only while the main window exists and has a focused widget.
        if (m_form && m_form->focusWidget() &&
            m_form->focusWidget()->objectName() != m_tabNames[m_model.focus])
            return QStringLiteral("focus on %1, expected %2")
                .arg(m_form->focusWidget()->objectName(), m_tabNames[m_model.focus]);
        return {};
    }

private slots:
    void initTestCase()
    {
        for (int z = 1; z <= 118; ++z)
            m_elementByWindowName[ExpectedWindowName(z)] = z;
        // The steps run inside the event loop, as the program's do; the end of the program is
        // counted, and its request to quit is held back, so that the test goes on.
        connect(qApp, &QGuiApplication::lastWindowClosed, this,
                [this] { ++m_lastWindowClosedSignals; });
        // Filters the application's events so that eventFilter can hold back Quit requests while
        // steps run.
        qApp->installEventFilter(this);
    }
    void init() { test_support::FailOnUnexpectedWarnings(); }

    void randomStepsAgainstTheModel()
    {
        QString failure;
        // The steps run from inside exec(). The failure is returned through a captured string,
        // because QFAIL inside the lambda would return only from the lambda.
        QTimer::singleShot(0, this, [this, &failure] {
            failure = RunSteps();
            m_running = false;
            QCoreApplication::exit(0);
        });
        m_running = true;
        QApplication::exec();
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }

    void cleanupTestCase() { shell::DeleteAllWindows(); }

private:
    bool m_running = false;

    // While steps run, a Quit event sent to the application is swallowed so the event loop keeps
    // going. All other events pass on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_running && watched == qApp && event->type() == QEvent::Quit)
            return true;
        return QObject::eventFilter(watched, event);
    }

    QString RunSteps()
    {
        const quint32 seed = quint32(EnvironmentNumber(
            "PERIODIC_TABLE_SEED", int(QRandomGenerator::global()->generate() & 0x7fffffff)));
        const int steps = EnvironmentNumber("PERIODIC_TABLE_STEPS", 5000);
        // The seed is printed before any step, so a crash still leaves the value needed to replay
        // it.
        qInfo("seed %u, %d steps (replay with PERIODIC_TABLE_SEED=%u)", seed, steps, seed);
        m_random.seed(seed);
        StartSession();
        QStringList recent;
        for (int step = 1; step <= steps; ++step) {
            const QString done = Step();
            recent << done;
            // Keeps the descriptions of the last 8 steps for the failure report.
            if (recent.size() > 8)
                recent.removeFirst();
            QString mismatch = done.startsWith(QLatin1String("FAILED")) ? done : Mismatch();
            if (!mismatch.isEmpty())
                return QStringLiteral("seed %1, step %2: %3\nlast steps: %4")
                    .arg(QString::number(seed), QString::number(step), mismatch,
                         recent.join(QStringLiteral("; ")));
            if (!m_model.formOpen && m_model.open.empty())
                StartSession(); // the program has ended: start it again
        }
        qInfo("%d steps, %d times ended", steps, m_model.endedSessions);
        return {};
    }
};

PERIODIC_TABLE_TEST_MAIN(RandomInteractionTest)
#include "tst_random_interaction.moc"
