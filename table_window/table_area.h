#pragma once

#include <QWidget>

namespace table_window {

class TableCanvas;

/// The main window's room for the table: it holds the table at the greatest zoom that fits it,
/// keeping the table's proportions, centred on the window's background colour. A size that
/// the table fills at its zoom keeps that zoom.
class TableArea : public QWidget
{
    Q_OBJECT

public:
    explicit TableArea(QWidget *parent);

    TableCanvas *table() const { return m_table; }

    /// Shows the table at `zoom` and asks for the size that holds exactly that.
    void setZoom(double zoom);

    /// The table's size at its zoom.
    QSize sizeHint() const override;
    /// The table's size at a quarter of its own.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreTable();

    TableCanvas *m_table;
};

} // namespace table_window
