#pragma once

#include "catalogue/numeric_properties.h"
#include "property_chart/element_selection.h"

#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QSpinBox;

namespace property_chart {

/// The window 性质曲线图: the chosen property of the chosen elements against atomic number,
/// each element a marked point that names itself and its value under the pointer; Ctrl+C copies
/// the chart as an image.
class PropertyChartWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyChartWindow(QWidget *parent = nullptr);

    /// "铁 Fe 26：1538 ℃": what a point of element Z says of itself.
    static QString PointText(int atomicNumber, catalogue::Property property);

private:
    catalogue::Property ChosenProperty() const;
    ElementSelection ChosenElements() const;
    void Plot();
    void ShowPoint(const QPointF &point, bool entered);
    void CopyChart();

    QComboBox *m_property;
    QComboBox *m_rangeKind;
    QComboBox *m_period;
    QComboBox *m_group;
    QSpinBox *m_first;
    QSpinBox *m_last;
    QChart *m_chart;
    QChartView *m_view;
    QLabel *m_pointLabel;
};

} // namespace property_chart
