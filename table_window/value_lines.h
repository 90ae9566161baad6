#pragma once

#include <QList>

#include <vector>

namespace table_window {

class ElementTile;
struct TileLook;

/// Gives each tile the value line of its look (tiles[i] that of looks[i]), all in one font: 黑体,
/// plainer than 宋体 at small sizes, from 9 pt at `zoom` down to two thirds of it, at the size
/// that leaves the captions above the lines largest, wherever every value line with its unit and
/// its caption fit their tile. Where that fits at no such size, the font is chosen so for every
/// value without its unit, and each value keeps its unit only where it still fits (the legend
/// names the unit).
void ShowValueLines(const QList<ElementTile *> &tiles, const std::vector<TileLook> &looks,
                    double zoom);

} // namespace table_window
