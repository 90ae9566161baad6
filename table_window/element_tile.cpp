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
    // What a screen reader speaks: the name, symbol and number, then the category.
    const QString symbol = QString::fromUtf8(entry.record.symbol);
    const QString name = QString::fromUtf8(entry.record.chineseName);
    setAccessibleName(
        QStringLiteral("%1 %2，原子序数 %3").arg(name, symbol, QString::number(m_atomicNumber)));
    QString description = QString::fromUtf8(catalogue::CategoryName(entry.category));
    if (entry.record.radioactive)
        description += QStringLiteral("，放射性元素");
    setAccessibleDescription(description);
    // How to read the name, for readers who do not know a rare character.
    setToolTip(name + QLatin1Char(' ') + QString::fromUtf8(entry.record.pinyin));
}

} // namespace table_window
