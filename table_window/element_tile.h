#pragma once

#include "table_window/graphical_button.h"

namespace catalogue {
struct CatalogueEntry;
}

namespace table_window {

struct TileLook;

/// The tile of one element: its caption, category colour and (radioactive) bold font, and a
/// tool tip with the name and its pinyin ("铁 tiě").
class ElementTile : public GraphicalButton
{
    Q_OBJECT

public:
    ElementTile(const catalogue::CatalogueEntry &entry, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }

    /// Shows the element as a view of the table sees it: the look's face and text colours,
    /// and what it says after the category in the accessible description and the tool tip.
    /// The value line is the table's to set (GraphicalButton::setValueLine).
    void showLook(const TileLook &look);
    /// Shows the element in its category's colours again, as the table first shows it.
    void showOwnLook();

private:
    int m_atomicNumber;
    QColor m_categoryColour;
    QString m_categoryDescription; // "碱金属，放射性元素"
    QString m_nameAndPinyin;       // "铁 tiě"
};

} // namespace table_window
