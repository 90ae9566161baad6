// The property chart: which elements a choice covers, the series and axes it draws, what a
// point says under the pointer, Ctrl+C, and windows opened through the module as the program
// opens them.
#include "catalogue/catalogue.h"
#include "property_chart/element_selection.h"
#include "property_chart/property_chart.h"
#include "property_chart/property_chart_window.h"
#include "shell/window_factory.h"
#include "support/test_application.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLogValueAxis>
#include <QPointer>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>

using catalogue::Property;

// Registers Property with Qt's meta-type system, so that QTest::addColumn<Property> and QFETCH can
// carry it as a data column in axesAndTitles and pointTexts.
Q_DECLARE_METATYPE(catalogue::Property)
using property_chart::ElementSelection;
using property_chart::PropertyChartWindow;

namespace {

// Joins the atomic numbers with single spaces, so that a whole selection compares as one string in
// QCOMPARE and a failure prints it readably; for example {5, 6, 7} gives "5 6 7", and an empty
// vector gives an empty string.
QString Numbers(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int z : numbers)
        texts << QString::number(z);
    return texts.join(QLatin1Char(' '));
}

// Searches every descendant of the window for the chart view by its object name. It returns null
// if none has that name, and the callers dereference the result without checking.
QChartView *ViewOf(QWidget *window)
{
    return window->findChild<QChartView *>(QStringLiteral("chartView"));
}

// The series is looked up among the chart object's children, not the window's, so it is found only
// while the series named "points" is parented to the chart.
QScatterSeries *PointsOf(QWidget *window)
{
    return ViewOf(window)->chart()->findChild<QScatterSeries *>(QStringLiteral("points"));
}

// Picks an entry by its visible text, as a user would. A failed QVERIFY returns only from this
// helper: the test is marked failed, but the caller goes on.
void Choose(QWidget *window, const QString &box, const QString &item)
{
    auto *combo = window->findChild<QComboBox *>(box);
    QVERIFY(combo);
    const int index = combo->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
}

} // namespace

class PropertyChartTest : public QObject
{
    Q_OBJECT

private:
    // The default factory, handed to ShowPropertyChart in windowsOpenThroughTheModule.
    shell::WindowFactory m_factory;
    // The window deletes itself on close, and QPointer then reads null, so a test that closes it
    // leaves no dangling pointer.
    QPointer<PropertyChartWindow> m_window;

private slots:
    // Each test gets a new window that is shown and exposed, so the chart has real geometry for
    // the hover mapping and the copied image size.
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        m_window = new PropertyChartWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Deletes every top-level window, including the ones that ShowPropertyChart opens.
    void cleanup() { shell::DeleteAllWindows(); }

    // Only the field that matches the kind matters: period for Period rows, group for Group rows.
    // The first and last numbers are fixed at 5 and 7 in selections(), which is why the range row
    // expects "5 6 7".
    void selections_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("numbers");
        using Kind = ElementSelection::Kind;
        QTest::newRow("period 1") << int(Kind::Period) << 1 << ""
                                  << "1 2";
        QTest::newRow("period 3") << int(Kind::Period) << 3 << ""
                                  << "11 12 13 14 15 16 17 18";
        QTest::newRow("group IA") << int(Kind::Group) << 0 << "IA"
                                  << "1 3 11 19 37 55 87";
        QTest::newRow("group 0") << int(Kind::Group) << 0 << "0"
                                 << "2 10 18 36 54 86 118";
        // Group VIII spans three columns, so each of periods 4 to 7 adds three elements: 26–28,
        // 44–46, 76–78 and 108–110.
        QTest::newRow("group VIII, three columns") << int(Kind::Group) << 0 << "VIII"
                                                   << "26 27 28 44 45 46 76 77 78 108 109 110";
        QTest::newRow("range") << int(Kind::Range) << 0 << ""
                               << "5 6 7";
    }
    // Builds the selection directly, with no window, and sets every field whatever the kind, so
    // the test also checks that the unused fields are ignored.
    void selections()
    {
        QFETCH(int, kind);
        QFETCH(int, period);
        QFETCH(QString, group);
        QFETCH(QString, numbers);
        ElementSelection selection;
        selection.kind = ElementSelection::Kind(kind);
        selection.period = period;
        selection.group = group;
        selection.first = 5;
        selection.last = 7;
        QCOMPARE(Numbers(selection.AtomicNumbers()), numbers);
    }

    // Thirty-two numbers from 55 to 86 is exactly 86 − 55 + 1, so all of them, the lanthanides
    // 57–71 included, must be present in ascending order.
    void periodSixHoldsTheLanthanides()
    {
        ElementSelection selection{ElementSelection::Kind::Period, 6, {}, 1, 118};
        const auto numbers = selection.AtomicNumbers();
        QCOMPARE(numbers.size(), std::size_t(32));
        QCOMPARE(numbers.front(), 55);
        QCOMPARE(numbers.back(), 86);
    }

    // The property column is the text of the combo box entry. The axis title is the name, then
    // "/", then the unit, or the name alone when there is no unit. Only density uses a logarithmic
    // axis.
    void axesAndTitles_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("axisTitle");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<Property>("values");
        QTest::newRow("ionisation energy")
            << "第一电离能"
            << "第一电离能/(kJ/mol)" << false << Property::FirstIonisationEnergy;
        QTest::newRow("density on a log scale") << "密度"
                                                << "密度/(g/cm³)" << true << Property::Density;
        QTest::newRow("melting point") << "熔点"
                                       << "熔点/℃" << false << Property::MeltingPoint;
        QTest::newRow("electronegativity, no unit")
            << "电负性"
            << "电负性" << false << Property::Electronegativity;
        QTest::newRow("mass") << "相对原子质量"
                              << "相对原子质量" << false << Property::RelativeAtomicMass;
    }
    // Expects exactly one axis in each direction: the horizontal one titled with atomic number,
    // and the vertical one a QLogValueAxis exactly when the row says logarithmic.
    void axesAndTitles()
    {
        QFETCH(QString, property);
        QFETCH(QString, axisTitle);
        QFETCH(bool, logarithmic);
        QFETCH(Property, values);
        Choose(m_window, QStringLiteral("propertyChoice"), property);
        QChart *chart = ViewOf(m_window)->chart();
        const auto horizontal = chart->axes(Qt::Horizontal);
        const auto vertical = chart->axes(Qt::Vertical);
        QCOMPARE(horizontal.size(), 1);
        QCOMPARE(vertical.size(), 1);
        QCOMPARE(horizontal[0]->titleText(), QStringLiteral("原子序数"));
        QCOMPARE(vertical[0]->titleText(), axisTitle);
        QCOMPARE(qobject_cast<QLogValueAxis *>(vertical[0]) != nullptr, logarithmic);
        // A point for each element with a value, in its place on the common scale.
        QList<QPointF> expected;
        // The expected points are built independently from ScaleValue over every atomic number,
        // skipping those with no value. Comparing the whole list therefore checks order, values
        // and omissions together, for the default whole-table selection.
        for (int z = 1; z <= catalogue::ElementCatalogue::kLastAtomicNumber; ++z) {
            if (const auto value = catalogue::ScaleValue(z, values))
                expected << QPointF(z, *value);
        }
        QCOMPARE(PointsOf(m_window)->points(), expected);
        // The title must begin with the property name followed by the "varies with atomic number"
        // wording, and must name the default all-elements selection.
        QVERIFY(chart->title().startsWith(property + QStringLiteral("随原子序数的变化")));
        QVERIFY(chart->title().contains(QStringLiteral("全部元素")));
    }

    void aGapBreaksTheLine()
    {
        // The range mode is chosen before the spin boxes are set, so that the first and last
        // numbers apply to an atomic-number range.
        Choose(m_window, QStringLiteral("propertyChoice"), QStringLiteral("电负性"));
        // He, Ne and Ar have none: the points of period 1 to 3 stand in four runs.
        Choose(m_window, QStringLiteral("rangeChoice"), QStringLiteral("原子序数范围"));
        m_window->findChild<QSpinBox *>(QStringLiteral("firstNumber"))->setValue(1);
        m_window->findChild<QSpinBox *>(QStringLiteral("lastNumber"))->setValue(18);
        // 18 − 3 = 15 points.
        QCOMPARE(PointsOf(m_window)->count(), 15);
        QCOMPARE(ViewOf(m_window)->chart()->series().size(), 3 + 1); // lines H; Li-F; Na-Cl
    }

    // For each of periods 1 to 6, the highest first ionisation energy must be the period's last
    // point. In period 2, for example, the points run from 3 to 10, and the maximum lies at 10.
    void ionisationPeaksAtEveryNobleGas()
    {
        Choose(m_window, QStringLiteral("propertyChoice"), QStringLiteral("第一电离能"));
        Choose(m_window, QStringLiteral("rangeChoice"), QStringLiteral("一个周期"));
        for (int period = 1; period <= 6; ++period) {
            Choose(m_window, QStringLiteral("periodChoice"),
                   QStringLiteral("第 %1 周期").arg(period));
            const QList<QPointF> points = PointsOf(m_window)->points();
            // std::max_element compares by y only and returns the first of any equal maxima.
            const auto highest =
                std::max_element(points.begin(), points.end(),
                                 [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
            QCOMPARE(int(highest->x()), points.last().x()); // the period's noble gas, at its end
            // The chart title must follow the chosen period each time.
            QVERIFY(ViewOf(m_window)->chart()->title().contains(
                QStringLiteral("第 %1 周期").arg(period)));
        }
    }

    // The point text is the name, symbol and atomic number, then the value with its unit. A gas's
    // density is given in g/L, a sublimation is marked, a mass number appears in brackets, and
    // "无数据" is used when there is no value. PointText is static, so no window is needed.
    void pointTexts_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron's melting point") << 26 << Property::MeltingPoint << "铁 Fe 26：1538 ℃";
        QTest::newRow("a gas's density in its own unit")
            << 1 << Property::Density << "氢 H 1：0.08988 g/L";
        QTest::newRow("a sublimation point says so")
            << 6 << Property::BoilingPoint << "碳 C 6：3825 ℃ 升华";
        QTest::newRow("a mass number") << 43 << Property::RelativeAtomicMass << "锝 Tc 43：[98]";
        QTest::newRow("no value") << 2 << Property::Electronegativity << "氦 He 2：无数据";
    }
    void pointTexts()
    {
        QFETCH(int, z);
        QFETCH(Property, property);
        QFETCH(QString, text);
        QCOMPARE(PropertyChartWindow::PointText(z, property), text);
    }

    void hoverNamesThePoint()
    {
        Choose(m_window, QStringLiteral("propertyChoice"), QStringLiteral("熔点"));
        Choose(m_window, QStringLiteral("rangeChoice"), QStringLiteral("一个周期"));
        Choose(m_window, QStringLiteral("periodChoice"), QStringLiteral("第 4 周期"));
        QChartView *view = ViewOf(m_window);
        QScatterSeries *points = PointsOf(m_window);
        // Stays at (0, 0) if atomic number 26 is missing from the series. Period 4 is chosen so
        // that it is present.
        QPointF iron;
        for (const QPointF &point : points->points()) {
            if (point.x() == 26)
                iron = point;
        }
        // Maps the data point to a chart position, then to the scene, then to viewport pixels,
        // which is where the mouse events are delivered.
        const QPoint at = view->mapFromScene(
            view->chart()->mapToScene(view->chart()->mapToPosition(iron, points)));
        // Starting 30 pixels away makes the second move a real change of position onto the point,
        // rather than a move that begins on it.
        QTest::mouseMove(view->viewport(), at - QPoint(30, 30));
        QTest::mouseMove(view->viewport(), at);
        auto *label = m_window->findChild<QLabel *>(QStringLiteral("pointLabel"));
        // QTRY_COMPARE polls, because the label is updated through the event loop after the hover.
        QTRY_COMPARE(label->text(), QStringLiteral("铁 Fe 26：1538 ℃"));
    }

    void ctrlCCopiesTheChartAsAnImage()
    {
        // Clearing the clipboard first means an image left over from earlier cannot make the test
        // pass.
        QGuiApplication::clipboard()->clear();
        // The key sequence reaches the window's shortcut only while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keySequence(m_window, QKeySequence::Copy);
        const QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        // The image is expected in physical pixels: an 800×600 view at a device pixel ratio of 2
        // gives 1600×1200.
        QCOMPARE(image.size(), ViewOf(m_window)->size() * ViewOf(m_window)->devicePixelRatio());
    }

    void everyControlIsNamed()
    {
        const auto controls = m_window->findChildren<QWidget *>();
        int named = 0;
        for (QWidget *control : controls) {
            // Skips widgets that take no focus or are hidden, since keyboard and screen-reader
            // users cannot reach them.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(m_window))
                continue;
            if (qobject_cast<QComboBox *>(control) || qobject_cast<QSpinBox *>(control) ||
                qobject_cast<QChartView *>(control)) {
                // Fails with the control's object name, so the unnamed control is easy to find.
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
                ++named;
            }
        }
        // Requiring at least three checked controls keeps the test from passing when no combo box,
        // spin box or chart view is found.
        QVERIFY(named >= 3);
    }

    void windowsOpenThroughTheModule()
    {
        // Removes the window made in init(), so that only windows opened through the module are
        // counted.
        shell::DeleteAllWindows();
        property_chart::ShowPropertyChart(m_factory);
        property_chart::ShowPropertyChart(m_factory);
        QList<QWidget *> charts;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == QStringLiteral("性质曲线图") && window->isVisible())
                charts << window;
        }
        // Two calls give two visible windows with that title, so each call opens a new window
        // rather than reusing one.
        QCOMPARE(charts.size(), 2); // several at once
        // Window activation is asynchronous, so the test polls until one of the two charts is
        // active.
        QTRY_VERIFY(charts.contains(QApplication::activeWindow()));
        QPointer<QWidget> active = QApplication::activeWindow();
        // The other window is whichever of the two is not active.
        QPointer<QWidget> other = charts[charts[0] == active ? 1 : 0];
        QTest::keyClick(active, Qt::Key_Escape);
        // The QPointer reads null only once Escape has closed the window and it has been deleted.
        QTRY_VERIFY(!active); // closed and deleted
        QVERIFY(other && other->isVisible());
    }
};

PERIODIC_TABLE_TEST_MAIN(PropertyChartTest)
#include "tst_property_chart.moc"
