#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace table_window {

/// Where the legend of a view stands in the table, in twips: where the categories' legend
/// stands, below the note on radioactive elements, reaching down into the room above the
/// transition metals.
inline constexpr QRect kViewLegendTwips{4320, 1200, 3615, 1200};

/// A label of a view's legend, in the legend's text colour on the table's background.
QLabel *CreateLegendLabel(QWidget *parent, const QString &name, const QString &text,
                          Qt::Alignment alignment = Qt::AlignLeft);

/// A control of a legend with its rectangle in twips of the legend.
struct LegendPart
{
    QWidget *widget;
    QRect twips;
};

/// Lays the parts out at `zoom`: each in its rectangle and in 宋体 9 pt at that zoom, a label's
/// text made smaller where it would not fit (FitLabelText), a frame as wide as the table's.
void LayOutLegend(const std::vector<LegendPart> &parts, double zoom);

} // namespace table_window
