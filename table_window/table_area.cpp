#include "table_window/table_area.h"

#include "table_window/form1_layout.h"
#include "table_window/table_canvas.h"

namespace table_window {

namespace {
constexpr double kSmallestZoom = 0.25;
} // namespace

TableArea::TableArea(QWidget *parent) : QWidget(parent), m_table(new TableCanvas(this))
{
    setObjectName(QStringLiteral("tableArea"));
    setAutoFillBackground(true); // the window's background colour
    resize(m_table->size());
}

void TableArea::setZoom(double zoom)
{
    m_table->setZoom(zoom);
    centreTable();
    updateGeometry();
}

QSize TableArea::sizeHint() const
{
    return TableSize(m_table->zoom());
}

QSize TableArea::minimumSizeHint() const
{
    return TableSize(kSmallestZoom);
}

void TableArea::resizeEvent(QResizeEvent *)
{
    // The table at its zoom still fills the new size on one side: a size that zoom was chosen
    // for. Any other size gets the zoom that fits it.
    const QSize table = TableSize(m_table->zoom());
    const bool fills = (table.width() == width() && table.height() <= height()) ||
                       (table.height() == height() && table.width() <= width());
    const double zoom = fills ? m_table->zoom() : FitZoom(size());
    if (zoom != m_table->zoom())
        m_table->setZoom(zoom);
    centreTable();
}

void TableArea::centreTable()
{
    m_table->move((width() - m_table->width()) / 2, (height() - m_table->height()) / 2);
}

} // namespace table_window
