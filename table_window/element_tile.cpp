/*
 * Builds an element's tile from its catalogue entry and switches it between a view's look and its
 * own. The constructor sets the caption, category face colour, bold font, accessible name,
 * description and tool tip. It keeps the plain description and name-with-pinyin, so that showLook
 * can append a view's spoken text to them and showOwnLook can restore them.
 */
#include "table_window/element_tile.h"

#include "catalogue/element_catalogue.h"
#include "table_window/category_colour.h"
#include "table_window/tile_look.h"

namespace table_window {

ElementTile::ElementTile(const catalogue::CatalogueEntry &entry, QWidget *parent)
    : GraphicalButton(QString::fromStdString(catalogue::TileCaption(entry.record)),
                      CategoryColour(entry.category), parent),
      m_atomicNumber(entry.record.atomicNumber), m_categoryColour(CategoryColour(entry.category))
{
    // A radioactive element is drawn bold; the button's own font is copied so that only its weight
    // changes.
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
    // The category's name, with a note appended for radioactive elements, e.g. "碱金属，放射性元素".
    m_categoryDescription = QString::fromUtf8(catalogue::CategoryName(entry.category));
    if (entry.record.radioactive)
        m_categoryDescription += QStringLiteral("，放射性元素");
    setAccessibleDescription(m_categoryDescription);
    // How to read the name, for readers who do not know a rare character.
    m_nameAndPinyin = name + QLatin1Char(' ') + QString::fromUtf8(entry.record.pinyin);
    setToolTip(m_nameAndPinyin);
}

void ElementTile::showLook(const TileLook &look)
{
    setFaceColour(look.face);
    setTextColour(look.text);
    // The view's text follows the category after a Chinese comma, so the category is still spoken
    // first.
    setAccessibleDescription(m_categoryDescription + QStringLiteral("，") + look.spoken);
    setToolTip(m_nameAndPinyin + QLatin1Char('\n') + look.spoken);
}

void ElementTile::showOwnLook()
{
    setFaceColour(m_categoryColour);
    // Clears the text colour and the value line that a view or the table may have set.
    setTextColour(QColor());
    setValueLine(QString(), QFont());
    setAccessibleDescription(m_categoryDescription);
    setToolTip(m_nameAndPinyin);
}

} // namespace table_window
