#include "table_window/element_tile.h"

#include "catalogue/element_catalogue.h"
#include "table_window/category_colour.h"

namespace table_window {

ElementTile::ElementTile(const catalogue::CatalogueEntry &entry, QWidget *parent)
    : GraphicalButton(QString::fromStdString(catalogue::TileCaption(entry.record)),
                      CategoryColour(entry.category), parent),
      m_atomicNumber(entry.record.atomicNumber)
{
    if (entry.record.radioactive) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}

} // namespace table_window
