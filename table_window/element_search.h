#pragma once

#include <QStringView>

namespace table_window {

/// The atomic number of the element that text typed on the table finds; 0 when it finds none.
/// The text finds the element whose symbol (in any case), atomic number or Chinese name it is,
/// first, then every element whose Chinese name, name's pinyin without tones (ü typed as v, as
/// input methods take it) or English name (in any case) begins with it, the lowest atomic number
/// first; given one of them as `after`, the next one, the first again after the last.
int FindElement(QStringView typed, int after = 0);

/// How many elements the text typed finds (FindElement goes round them).
int CountFound(QStringView typed);

} // namespace table_window
