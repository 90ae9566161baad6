#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace table_window {
class TableCanvas;
}

namespace test_support {

/// How many lines each label of the table takes at the table's zoom, by control name.
QMap<QString, int> LabelLineCounts(const table_window::TableCanvas *table);

/// What does not fit in the table at its zoom, one line each: a tile or placeholder whose
/// caption, drawn on its lines in its caption font without clipping, puts ink outside the
/// caption's rectangle, or whose font is smaller than two thirds of 宋体 9 pt at that zoom;
/// the same of the value line a view shows under a caption, whose rectangle stays below the
/// caption's; a label whose text is cut off or takes another number of lines than
/// `linesAtOwnSize` says.
QStringList TextsThatDoNotFit(const table_window::TableCanvas *table,
                              const QMap<QString, int> &linesAtOwnSize);

} // namespace test_support
