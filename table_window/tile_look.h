#pragma once

#include <QColor>
#include <QString>

namespace table_window {

class PropertyScale;

/// How an element's tile looks in a view of the table other than the categories' own.
struct TileLook
{
    QColor face;
    QColor text;   ///< the captions' colour: black or white, whichever is legible on the face
    QString value; ///< the line under the caption, the value with its unit ("1538 ℃"), or "—"
    QString bareValue; ///< for want of room, the number without the unit the legend names:
                       ///< "1538"; a mass number keeps its brackets: "[98]"
    QString spoken;    ///< what the view says of the element: "熔点 1538 ℃", "物态 液态"
};

/// Element Z in the view 物态 at `celsius`: coloured by its state, without a value line.
TileLook StateLook(int atomicNumber, double celsius);

/// Element Z on the colour scale of a property, with its value; grey with "—" without one.
TileLook PropertyLook(int atomicNumber, const PropertyScale &scale);

} // namespace table_window
