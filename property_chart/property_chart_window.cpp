/*
 * Plots one numeric property against atomic number for a chosen set of elements and redraws on
 * every change of a control. The constructor builds the row of choices, the chart view and a point
 * label, and connects each control to Plot. Plot reads ChosenProperty and ChosenElements, rebuilds
 * the axes and series from scratch, and hooks the markers' hover signal to ShowPoint, which puts
 * the hovered element's value in the label and a tooltip. Ctrl+C copies the rendered view as an
 * image.
 */
#include "property_chart/property_chart_window.h"

#include "catalogue/catalogue.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QShortcut>
#include <QSpinBox>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace property_chart {

namespace {

using catalogue::Property;

constexpr qreal kMarkerSize = 7;
constexpr int kViewWidth = 760;
constexpr int kViewHeight = 440;

// Builds the string from pointer and size, so the view needs no terminating NUL.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "熔点/℃", as Chinese textbooks label an axis; the property alone where it has no unit.
QString AxisTitle(Property property)
{
    const QString name = Utf8(catalogue::PropertyName(property));
    const QString unit = Utf8(catalogue::PropertyUnit(property));
    if (unit.isEmpty())
        return name;
    // A unit that itself holds a slash is bracketed: "g/cm³" becomes "name/(g/cm³)", so the one
    // slash between name and unit stays clear.
    return name + QLatin1Char('/') + (unit.contains(QLatin1Char('/')) ? '(' + unit + ')' : unit);
}

QComboBox *ComboBox(const QString &name, const QString &accessibleName, const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->addItems(items);
    return box;
}

QSpinBox *SpinBox(const QString &name, const QString &accessibleName, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    // Both spin boxes are limited to the catalogue's first and last atomic numbers.
    box->setRange(catalogue::ElementCatalogue::kFirstAtomicNumber,
                  catalogue::ElementCatalogue::kLastAtomicNumber);
    box->setValue(value);
    return box;
}

QLabel *Caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Lines join neighbours among the selected elements that both have a value; a missing value
// breaks the line rather than bridging it.
void AddLines(QChart *chart, const QList<QPointF> &points, const std::vector<bool> &breaks,
              QAbstractAxis *x, QAbstractAxis *y)
{
    QLineSeries *line = nullptr;
    for (int i = 0; i < points.size(); ++i) {
        // A new series starts at the first point and at every flagged point; for elements 1, 2 and
        // 4, where 3 lacks a value, breaks is false, false, true, which gives the series [1, 2]
        // and [4].
        if (!line || breaks[static_cast<std::size_t>(i)]) {
            line = new QLineSeries;
            // The same colour as the markers, so each line and its points read as one curve.
            line->setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1.5));
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        line->append(points[i]);
    }
}

} // namespace

PropertyChartWindow::PropertyChartWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("propertyChart"));
    setWindowTitle(QStringLiteral("性质曲线图"));

    QStringList properties;
    for (const Property property : catalogue::kProperties)
        properties << Utf8(catalogue::PropertyName(property));
    // Item i is kProperties[i], which ChosenProperty relies on.
    m_property = ComboBox(QStringLiteral("propertyChoice"), QStringLiteral("性质"), properties);
    // Item order matches ElementSelection::Kind (All, Period, Group, Range), since the index is
    // cast straight to that enum.
    m_rangeKind = ComboBox(QStringLiteral("rangeChoice"), QStringLiteral("范围"),
                           {QStringLiteral("全部元素"), QStringLiteral("一个周期"),
                            QStringLiteral("一个族"), QStringLiteral("原子序数范围")});
    QStringList periods;
    for (int period = 1; period <= 7; ++period)
        periods << QStringLiteral("第 %1 周期").arg(period);
    // Item index + 1 is the period number.
    m_period = ComboBox(QStringLiteral("periodChoice"), QStringLiteral("周期"), periods);
    m_group = ComboBox(QStringLiteral("groupChoice"), QStringLiteral("族"), GroupNames());
    m_first = SpinBox(QStringLiteral("firstNumber"), QStringLiteral("起始原子序数"), 1);
    // The range spin boxes start at elements 1 to 36.
    m_last = SpinBox(QStringLiteral("lastNumber"), QStringLiteral("终止原子序数"), 36);

    auto *controls = new QHBoxLayout;
    controls->addWidget(Caption(QStringLiteral("性质(&P)："), m_property));
    controls->addWidget(m_property);
    controls->addSpacing(12);
    controls->addWidget(Caption(QStringLiteral("范围(&R)："), m_rangeKind));
    // All range controls go into the layout; showRangeControls hides those that do not belong to
    // the chosen kind.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_rangeKind, m_period, m_group, m_first}) {
        controls->addWidget(control);
    }
    auto *to = Caption(QStringLiteral("至"), m_last);
    controls->addWidget(to);
    controls->addWidget(m_last);
    controls->addStretch();

    m_chart = new QChart;
    m_chart->legend()->hide();
    QFont titleFont = font();
    titleFont.setBold(true);
    // A font sized in pixels reports pointSizeF as -1, so each branch scales by 1.5 whichever of
    // the two sizes the font actually uses.
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    else
        titleFont.setPixelSize(titleFont.pixelSize() * 3 / 2);
    m_chart->setTitleFont(titleFont);
    m_view = new QChartView(m_chart);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setAccessibleName(QStringLiteral("性质曲线图"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(kViewWidth, kViewHeight);

    m_pointLabel = new QLabel(QStringLiteral("指向一个点，看它的元素和数值；Ctrl+C 复制图像"));
    m_pointLabel->setObjectName(QStringLiteral("pointLabel"));
    m_pointLabel->setAccessibleName(QStringLiteral("所指的点"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_pointLabel);

    const auto showRangeControls = [this, to] {
        const auto kind = static_cast<ElementSelection::Kind>(m_rangeKind->currentIndex());
        m_period->setVisible(kind == ElementSelection::Kind::Period);
        m_group->setVisible(kind == ElementSelection::Kind::Group);
        for (QWidget *control : std::initializer_list<QWidget *>{m_first, to, m_last})
            control->setVisible(kind == ElementSelection::Kind::Range);
    };
    // Called once before connecting, so the window opens with the controls for "全部元素" only, which
    // means none.
    showRangeControls();
    connect(m_rangeKind, &QComboBox::currentIndexChanged, this, showRangeControls);
    for (QComboBox *box : {m_property, m_rangeKind, m_period, m_group})
        connect(box, &QComboBox::currentIndexChanged, this, &PropertyChartWindow::Plot);
    for (QSpinBox *box : {m_first, m_last})
        connect(box, &QSpinBox::valueChanged, this, &PropertyChartWindow::Plot);

    // The platform's copy shortcut, Ctrl+C on Windows and Linux.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &PropertyChartWindow::CopyChart);
    // The first plot, so the window opens with a chart already drawn.
    Plot();
}

QString PropertyChartWindow::PointText(int atomicNumber, Property property)
{
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record;
    // An empty value text is shown as "无数据".
    const std::string value = catalogue::NotedValueText(atomicNumber, property);
    return QString::fromStdString(catalogue::TileCaption(record)) + QStringLiteral("：") +
           (value.empty() ? QStringLiteral("无数据") : QString::fromStdString(value));
}

Property PropertyChartWindow::ChosenProperty() const
{
    // The combo box's index maps straight onto kProperties.
    return catalogue::kProperties[static_cast<std::size_t>(m_property->currentIndex())];
}

ElementSelection PropertyChartWindow::ChosenElements() const
{
    ElementSelection selection;
    selection.kind = static_cast<ElementSelection::Kind>(m_rangeKind->currentIndex());
    selection.period = m_period->currentIndex() + 1;
    selection.group = m_group->currentText();
    // Ordering the two values lets the user set them either way round; 36 and 10 give 10 to 36.
    selection.first = std::min(m_first->value(), m_last->value());
    selection.last = std::max(m_first->value(), m_last->value());
    return selection;
}

void PropertyChartWindow::Plot()
{
    const Property property = ChosenProperty();
    const ElementSelection selection = ChosenElements();
    // Every series and axis is rebuilt on each call; the axes are removed and then deleted here.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }

    QList<QPointF> points;
    std::vector<bool> breaks;
    // Set when an element without a value comes between two points, so the next point starts a new
    // line.
    bool gap = false;
    const std::vector<int> numbers = selection.AtomicNumbers();
    for (const int z : numbers) {
        // An element without a value adds no point and no marker.
        const auto value = catalogue::ScaleValue(z, property);
        if (!value) {
            gap = true;
            continue;
        }
        points << QPointF(z, *value);
        breaks.push_back(gap);
        gap = false;
    }

    auto *x = new QValueAxis;
    x->setObjectName(QStringLiteral("atomicNumberAxis"));
    x->setTitleText(QStringLiteral("原子序数"));
    x->setLabelFormat(QStringLiteral("%d"));
    // Half a unit of padding keeps the end markers off the edge: period 3 (11 to 18) gives 10.5 to
    // 18.5; an empty selection shows 1 to 118.
    x->setRange(numbers.empty() ? 1 : numbers.front() - 0.5,
                numbers.empty() ? 118 : numbers.back() + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts the ticks on multiples of the interval, e.g. 10, 15 and 20 rather than
    // 11, 16 and 21.
    x->setTickAnchor(0);
    const int span = numbers.empty() ? 1 : numbers.back() - numbers.front();
    // Up to 20 a tick at every number, up to 60 every 5, beyond that every 10; all 118 elements
    // span 117 and so get 10.
    x->setTickInterval(span <= 20 ? 1 : span <= 60 ? 5 : 10);
    QAbstractAxis *y = nullptr;
    // Logarithmic properties get a base-10 axis, and the range block below is skipped for them.
    if (catalogue::PropertyScaleKind(property) == catalogue::ScaleKind::Logarithmic) {
        auto *log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        y = log;
    } else {
        auto *linear = new QValueAxis;
        linear->setLabelFormat(QStringLiteral("%g"));
        y = linear;
    }
    y->setObjectName(QStringLiteral("valueAxis"));
    y->setTitleText(AxisTitle(property));
    // Both axes use the window's font rather than the chart's own defaults.
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(x), y}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
    }
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);

    // The lines are added first, then the markers at the same points.
    AddLines(m_chart, points, breaks, x, y);
    auto *markers = new QScatterSeries;
    markers->setObjectName(QStringLiteral("points"));
    markers->setMarkerSize(kMarkerSize);
    markers->setColor(QColor(0x1f, 0x5f, 0xa8));
    markers->setBorderColor(Qt::white);
    markers->append(points);
    m_chart->addSeries(markers);
    markers->attachAxis(x);
    markers->attachAxis(y);
    connect(markers, &QScatterSeries::hovered, this, &PropertyChartWindow::ShowPoint);
    // A linear axis fits the data with a 5% margin, at least 0.5: values from 0 to 100 give -5 to
    // 105 before applyNiceNumbers rounds the ends.
    if (!points.isEmpty() &&
        catalogue::PropertyScaleKind(property) == catalogue::ScaleKind::Linear) {
        auto [low, high] =
            std::minmax_element(points.begin(), points.end(),
                                [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        const double margin = std::max((high->y() - low->y()) * 0.05, 0.5);
        // The cast holds because a linear scale kind always took the QValueAxis branch above.
        auto *linear = static_cast<QValueAxis *>(y);
        linear->setRange(low->y() - margin, high->y() + margin);
        linear->applyNiceNumbers();
    }
    // For example "熔点随原子序数的变化(第 3 周期)".
    m_chart->setTitle(QStringLiteral("%1随原子序数的变化(%2)")
                          .arg(Utf8(catalogue::PropertyName(property)), selection.Description()));
    // Screen readers get the same title as the chart shows.
    m_view->setAccessibleDescription(m_chart->title());
}

// Leaving a point hides the tooltip, but the label keeps the last point's text.
void PropertyChartWindow::ShowPoint(const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    // The x value is rounded to the nearest whole number to recover the atomic number stored as a
    // double.
    const QString text = PointText(static_cast<int>(std::lround(point.x())), ChosenProperty());
    m_pointLabel->setText(text);
    QToolTip::showText(QCursor::pos(), text, m_view);
}

void PropertyChartWindow::CopyChart()
{
    // Renders the view at its current size in pixels and puts the result on the clipboard.
    QApplication::clipboard()->setImage(m_view->grab().toImage());
}

} // namespace property_chart
