#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace table_window {

class PropertyScale;

/// The legend of a property view, in place of the categories' legend: the property with its
/// unit, the colour scale drawn as a gradient from its low end on the left, and under it the
/// lowest and the highest value, each with its note and its element. Its accessible name says all
/// of that in one sentence: "熔点：最低 -272.2 ℃ 加压下（氦），最高 4489 ℃ 加压下（碳）".
class LegendBar : public QWidget
{
    Q_OBJECT

public:
    explicit LegendBar(QWidget *parent);

    /// Shows the legend of `scale`.
    void setScale(const PropertyScale &scale);
    /// Lays the legend out at `zoom`; the caller sets its geometry.
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_lowest;
    QLabel *m_highest;
    double m_zoom = 1;
};

} // namespace table_window
