#pragma once

#include "catalogue/element_catalogue.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

namespace table_window {

/// The main window's fixed layout, in twips of its client area.
inline constexpr int kForm1ClientWidth = 13425;
inline constexpr int kForm1ClientHeight = 8415;
inline constexpr char kForm1Caption[] = "Zelvo2.0喜迎Kestra版正式版";
/// &H00FF8080&: the window's background, also the fill of its labels.
inline constexpr QColor kForm1BackColour{128, 128, 255};

inline constexpr int kTileWidth = 735;
inline constexpr int kTileHeight = 615;

/// The top-left corner of the tile at a table position, by the grid rule.
QPoint TileOrigin(const catalogue::TablePosition &position);
/// The rectangle of the tile at a table position, in pixels.
QRect TileRect(const catalogue::TablePosition &position);

/// The two buttons that stand for the series inside the main grid.
struct PlaceholderSpec
{
    const char *caption;
    catalogue::TablePosition position; ///< a main-grid cell; the tile stands there by the grid rule
    catalogue::ElementCategory category;
};

/// A colour swatch of the legend with its label.
struct SwatchSpec
{
    catalogue::ElementCategory category;
    QString controlName;
    int left;
    int top;
    QString labelName;
};

/// What kind of button stands at one place of the tab order.
struct ButtonSlot
{
    enum class Kind { Element, Placeholder, Swatch } kind;
    int atomicNumber = 0; ///< an element tile
    const PlaceholderSpec *placeholder = nullptr;
    const SwatchSpec *swatch = nullptr;
    QString controlName;
};

/// The 129 buttons of the main window in their tab order, with their control names.
const std::vector<ButtonSlot> &ButtonsInTabOrder();

/// The swatches in legend order, in three columns of three.
std::span<const SwatchSpec> Swatches();

/// Each legend label stands this far right of its swatch, at the same top.
inline constexpr int kLegendLabelOffset = 360;
inline constexpr int kLegendLabelWidth = 855;
inline constexpr int kLegendLabelHeight = 255;
inline constexpr int kSwatchSize = 255;

/// How a label's text looks.
enum class LabelStyle {
    Plain,    ///< 宋体 9 pt, button-text colour
    Title,    ///< 黑体 12 pt bold, centred
    Subtitle, ///< 楷体_GB2312 18 pt bold, red, sized to its text on one line
    Credit,   ///< 宋体 9 pt bold
};

/// One label of the main window.
struct LabelSpec
{
    const char *controlName;
    const char *caption;
    int left;
    int top;
    int width;
    int height;
    bool framed;
    LabelStyle style;
};

/// The labels of the main window apart from the legend's, bottom-most first.
std::span<const LabelSpec> Labels();

} // namespace table_window
