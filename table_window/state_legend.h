#pragma once

#include "table_window/legend_layout.h"

#include <QWidget>

class QSlider;
class QSpinBox;

namespace table_window {

/// The legend of the view 物态, in place of the categories' legend: a swatch for each of 固态,
/// 液态, 气态 and 未知, and the temperature the view shows, set with a spin box or a slider that
/// keep in step (-273 to 6000 ℃, 25 ℃ at first; both spoken as "温度").
class StateLegend : public QWidget
{
    Q_OBJECT

public:
    explicit StateLegend(QWidget *parent);

    /// The temperature set, in ℃.
    int temperature() const;
    /// Lays the legend out at `zoom`; the caller sets its geometry.
    void setZoom(double zoom);

signals:
    void temperatureChanged(int celsius);

private:
    QSpinBox *m_spinBox;
    QSlider *m_slider;
    std::vector<LegendPart> m_parts;
};

} // namespace table_window
