#pragma once

#include "table_window/graphical_button.h"

namespace catalogue {
struct CatalogueEntry;
}

namespace table_window {

/// The tile of one element: its caption, category colour and (radioactive) bold font, and a
/// tool tip with the name and its pinyin ("铁 tiě").
class ElementTile : public GraphicalButton
{
    Q_OBJECT

public:
    ElementTile(const catalogue::CatalogueEntry &entry, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }

private:
    int m_atomicNumber;
};

} // namespace table_window
