#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace table_window {

class GraphicalButton;
enum class LabelStyle;

/// The periodic table itself: its tiles, headings, legend and title, built once from the
/// catalogue and the layout tables and laid out at a zoom, each place and font converted from
/// twips at that zoom. It is exactly the table's size at its zoom (TableSize).
class TableCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit TableCanvas(QWidget *parent);

    double zoom() const { return m_zoom; }
    /// Lays the table out again at `zoom`: every place, size and font.
    void setZoom(double zoom);

    /// The 129 buttons in their tab order.
    const QList<QAbstractButton *> &buttons() const { return m_buttons; }

    /// Calls `open` with the atomic number of each tile activated (a click, Space, or Enter).
    void connectTiles(const std::function<void(int)> &open);

protected:
    /// The arrow keys, Home and End walk the table as it looks (WalkTable).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLabels();
    void createButtons();

    // Each child with its rectangle in twips.
    struct PlacedLabel
    {
        QLabel *label;
        QRect twips;
        LabelStyle style;
    };
    struct PlacedButton
    {
        GraphicalButton *button;
        QRect twips;
    };

    double m_zoom = 1;
    std::vector<PlacedLabel> m_labels;
    std::vector<PlacedButton> m_placedButtons;
    QList<QAbstractButton *> m_buttons; // in tab order
};

} // namespace table_window
