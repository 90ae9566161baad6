#pragma once

#include "table_window/colouring.h"
#include "table_window/tile_look.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace table_window {

class ElementTile;
class GraphicalButton;
class LegendBar;
class StateLegend;
enum class LabelStyle;

/// The periodic table itself: its tiles, headings, legend and title, built once from the
/// catalogue and the layout tables and laid out at a zoom, each place and font converted from
/// twips at that zoom. It is exactly the table's size at its zoom (TableSize). Its tiles are
/// coloured by category, or as another view of the table colours them (setColouring).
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

    Colouring colouring() const { return m_colouring; }
    /// Colours the tiles as `colouring` says, each with its value under the caption in a property
    /// view, and shows the view's legend in place of the categories'. A view's legend is built
    /// the first time the view is shown.
    void setColouring(const Colouring &colouring);

protected:
    /// The arrow keys, Home and End walk the table as it looks (WalkTable).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLabels();
    void createButtons();
    void showColouring();
    void showStates();
    StateLegend *stateLegend();
    LegendBar *legendBar();
    void placeLegend(QWidget *legend);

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
    QList<ElementTile *> m_tiles;
    std::vector<QWidget *> m_categoryLegend; // its swatches and their labels

    Colouring m_colouring;
    std::vector<TileLook> m_looks;        // of m_tiles, in a property view
    StateLegend *m_stateLegend = nullptr; // built on first use
    LegendBar *m_legendBar = nullptr;     // built on first use
};

} // namespace table_window
