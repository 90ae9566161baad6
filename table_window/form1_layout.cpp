/*
 * Works out the main window's fixed layout in twips: where each tile stands, where each legend
 * swatch goes, the labels, and every button in tab order with its control name. The tab order is
 * built by walking kTabRuns and handing out Command names along the way. The legend's swatches are
 * added at the end, sorted by control number. The swatches and the buttons are each built once, on
 * first call, into a function-local static and then shared by reference. Button slots point into
 * kPlaceholders and into the swatch vector, so both live as long as the program. Pixel rectangles
 * and sizes come from the shell's twips helpers at a given zoom.
 */
#include "table_window/form1_layout.h"

#include "shell/twips.h"

#include <algorithm>
#include <array>

namespace table_window {

namespace {

using catalogue::ElementCategory;
using Area = catalogue::TablePosition::Area;

// Index 0 is the lanthanide placeholder and index 1 the actinide one; MakeButtonsInTabOrder picks
// between them by that index.
constexpr std::array<PlaceholderSpec, 2> kPlaceholders = {{
    {"镧系 La-Lu 57-71", {Area::MainGrid, 6, 3, 0}, ElementCategory::Lanthanide},
    {"锕系 Ac-Lr 89-103", {Area::MainGrid, 7, 3, 0}, ElementCategory::Actinide},
}};

// The legend's swatches stand in columns of three, from the top left down.
constexpr int kSwatchesPerColumn = 3;
constexpr int kFirstSwatchLeft = 4320;
constexpr int kFirstSwatchTop = 1200;
constexpr int kSwatchColumnPitch = 1200;
constexpr int kSwatchRowPitch = 360;

// The names of each swatch and of its label, by category.
struct SwatchNames
{
    ElementCategory category;
    const char *controlName;
    const char *labelName;
};
// The order of entries here does not matter, because MakeSwatches finds each entry by its
// category.
constexpr std::array<SwatchNames, catalogue::kCategoryCount> kSwatchNames = {{
    {ElementCategory::MainGroupMetal, "Command17", "Label6"},
    {ElementCategory::AlkaliMetal, "Command135", "Label11"},
    {ElementCategory::AlkalineEarthMetal, "Command134", "Label10"},
    {ElementCategory::Nonmetal, "Command133", "Label9"},
    {ElementCategory::TransitionMetal, "Command132", "Label8"},
    {ElementCategory::Halogen, "Command131", "Label7"},
    {ElementCategory::NobleGas, "Command130", "Label16"},
    {ElementCategory::Lanthanide, "Command129", "Label15"},
    {ElementCategory::Actinide, "Command128", "Label14"},
}};

// Builds one swatch per entry of catalogue::kCategories, in that order, but places each one by its
// category's legend index, not by its place in the list.
std::vector<SwatchSpec> MakeSwatches()
{
    std::vector<SwatchSpec> swatches;
    for (const catalogue::CategoryInfo &info : catalogue::kCategories) {
        const int index = catalogue::LegendIndex(info.category);
        const auto names =
            std::find_if(kSwatchNames.begin(), kSwatchNames.end(),
                         [&](const SwatchNames &n) { return n.category == info.category; });
        // Worked example: legend index 4 falls in column 4 / 3 = 1 and row 4 % 3 = 1, so its left
        // is 4320 + 1200 = 5520 and its top is 1200 + 360 = 1560.
        swatches.push_back({info.category, QString::fromUtf8(names->controlName),
                            kFirstSwatchLeft + kSwatchColumnPitch * (index / kSwatchesPerColumn),
                            kFirstSwatchTop + kSwatchRowPitch * (index % kSwatchesPerColumn),
                            QString::fromUtf8(names->labelName)});
    }
    return swatches;
}

const std::vector<SwatchSpec> &AllSwatches()
{
    // The vector is built on the first call and kept for the program's life; ButtonSlot::swatch
    // and the span from Swatches both point into it.
    static const std::vector<SwatchSpec> swatches = MakeSwatches();
    return swatches;
}

// The number a control's name ends in: Command128 gives 128.
int ControlNumber(const QString &controlName)
{
    // Walks back from the end over the trailing digits; a name with no trailing digits leaves an
    // empty tail, which toInt turns into 0.
    qsizetype digits = controlName.size();
    while (digits > 0 && controlName.at(digits - 1).isDigit())
        --digits;
    return controlName.mid(digits).toInt();
}

// The tab order in runs: a range of atomic numbers, walked from `from` to `to`, a placeholder,
// or the legend. A run may start a new series of control numbers.
struct TabRun
{
    enum class Kind { Elements, LanthanidePlaceholder, ActinidePlaceholder, Legend } kind;
    int from = 0;
    int to = 0;
    int firstControlNumber = 0; ///< 0: the numbers go on from the run before
};
// A run with from greater than to walks downward: 36 to 19 gives 36, 35, …, 19, with both ends
// included. Hydrogen takes Command1. The next 111 tiles and the two placeholders take Command14 to
// Command126, in order. The last element run restarts the numbering at Command136 for 113 to 118.
constexpr std::array<TabRun, 18> kTabRuns = {{
    {TabRun::Kind::Elements, 1, 1},
    {TabRun::Kind::Elements, 36, 19},
    {TabRun::Kind::Elements, 12, 11},
    {TabRun::Kind::Elements, 4, 3},
    {TabRun::Kind::Elements, 54, 37},
    {TabRun::Kind::Elements, 86, 72},
    {TabRun::Kind::LanthanidePlaceholder},
    {TabRun::Kind::Elements, 56, 55},
    {TabRun::Kind::Elements, 112, 104},
    {TabRun::Kind::ActinidePlaceholder},
    {TabRun::Kind::Elements, 88, 87},
    {TabRun::Kind::Elements, 18, 13},
    {TabRun::Kind::Elements, 10, 5},
    {TabRun::Kind::Elements, 2, 2},
    {TabRun::Kind::Elements, 71, 57},
    {TabRun::Kind::Elements, 103, 89},
    // The tiles of period 7 that came after the table's first edition, numbered after the
    // swatches, so that every earlier control keeps its name and place.
    {TabRun::Kind::Elements, 113, 118, 136},
    {TabRun::Kind::Legend},
}};

// Tiles and placeholders are numbered along the tab order: Command1, then Command14 on.
constexpr int kFirstNumberAfterHydrogen = 14;
// The one tile whose control has a name of its own.
struct RenamedTile
{
    int atomicNumber;
    const char *controlName;
};
// Tile 33 still draws a name from nextName, so the tiles after it keep their numbers. It is the
// fourth button after hydrogen (36, 35, 34, 33), which would make it Command17, the name the
// main-group-metal swatch uses.
constexpr std::array<RenamedTile, 1> kRenamedTiles = {{{33, "ms"}}};
// The group headings line up with TileOrigin's rows and columns: each heading is 495 high and ends
// 15 twips below the top of the first tile in its column. For example, I A at 720 sits over period
// 1 (top 1200), III A at 1320 over period 2 (top 1800), and III B at 2520 over period 4 (top
// 3000).
constexpr LabelSpec kLabels[] = {
    // The title lies beneath every other label.
    {"Label1", "元素周期表 ", 4200, 0, 3855, 735, false, LabelStyle::Title},
    {"Label4", "Zelvo2.0Kestra版", 4560, 360, 2850, 360, false, LabelStyle::Subtitle},
    {"Label17", "桌面元素周期表 中文版", 0, 360, 4575, 375, false, LabelStyle::Credit},
    {"Label13", "问题反馈请见说明文件", 1560, 720, 2535, 255, false, LabelStyle::Credit},
    {"Label18", "桌面元素周期表 中文版", 7440, 360, 4935, 255, false, LabelStyle::Credit},
    {"Label19", "问题反馈请见说明文件", 8160, 720, 2535, 255, false, LabelStyle::Credit},
    {"Label5", "加粗的是放射性元素", 5280, 840, 1695, 255, false, LabelStyle::Plain},
    // Period headings, level with their rows.
    {"Label2(0)", "周期  ", 0, 720, 495, 495, true, LabelStyle::Plain},
    {"Label2(13)", "1", 0, 1200, 495, 615, true, LabelStyle::Plain},
    {"Label2(12)", "2", 0, 1800, 495, 615, true, LabelStyle::Plain},
    {"Label2(11)", "3", 0, 2400, 495, 615, true, LabelStyle::Plain},
    {"Label2(10)", "4", 0, 3000, 495, 615, true, LabelStyle::Plain},
    {"Label2(9)", "5", 0, 3600, 495, 615, true, LabelStyle::Plain},
    {"Label2(8)", "6", 0, 4200, 495, 615, true, LabelStyle::Plain},
    {"Label2(7)", "7", 0, 4800, 495, 615, true, LabelStyle::Plain},
    // Group headings, each above the first tile of its column.
    {"Label2(4)", "I A", 480, 720, 735, 495, true, LabelStyle::Plain},
    {"Label2(22)", "II A", 1200, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(2)", "III B", 1920, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label2(21)", "IV B", 2640, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label2(20)", "V B", 3360, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label2(18)", "VI B", 4080, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label2(19)", "VII B", 4800, 2520, 735, 495, true, LabelStyle::Plain},
    {"zl(1)", "VIII", 5520, 2520, 2175, 495, true, LabelStyle::Plain},
    {"Label2(17)", "I B", 7680, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label2(23)", "II B", 8400, 2520, 735, 495, true, LabelStyle::Plain},
    {"Label3", "III A", 9120, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(15)", "IV A", 9840, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(16)", "V A", 10560, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(14)", "VI A", 11280, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(6)", "VII A", 12000, 1320, 735, 495, true, LabelStyle::Plain},
    {"Label2(3)", "0", 12720, 720, 735, 495, true, LabelStyle::Plain},
    // In front of the two series rows.
    {"Label2(5)", "镧系", 960, 6240, 495, 615, true, LabelStyle::Plain},
    {"Label2(1)", "锕系", 960, 6840, 495, 615, true, LabelStyle::Plain},
};

// Names are handed out by nextName in the same order buttons are appended, so tab order and
// control numbering come from one walk. After Command1 the counter jumps to 14; after that it
// rises by one per call.
std::vector<ButtonSlot> MakeButtonsInTabOrder()
{
    std::vector<ButtonSlot> buttons;
    int number = 1;
    auto nextName = [&number] {
        const QString name = QStringLiteral("Command%1").arg(number);
        number = number == 1 ? kFirstNumberAfterHydrogen : number + 1;
        return name;
    };
    for (const TabRun &run : kTabRuns) {
        // A run with its own first number resets the counter before its first button, as the run
        // for 113 to 118 does with 136.
        if (run.firstControlNumber != 0)
            number = run.firstControlNumber;
        switch (run.kind) {
        case TabRun::Kind::Elements: {
            // Stepping toward `to` and stopping one step past it includes both ends, so a run
            // whose from equals its to gives exactly one tile.
            const int step = run.from <= run.to ? 1 : -1;
            for (int z = run.from; z != run.to + step; z += step) {
                ButtonSlot slot{ButtonSlot::Kind::Element, z, nullptr, nullptr, nextName()};
                // The rename is applied after nextName has already advanced the counter, so the
                // skipped Command name is never handed out by this loop.
                for (const RenamedTile &renamed : kRenamedTiles) {
                    if (renamed.atomicNumber == z)
                        slot.controlName = QString::fromUtf8(renamed.controlName);
                }
                buttons.push_back(slot);
            }
            break;
        }
        case TabRun::Kind::LanthanidePlaceholder:
        case TabRun::Kind::ActinidePlaceholder: {
            const bool lanthanides = run.kind == TabRun::Kind::LanthanidePlaceholder;
            // A placeholder slot has atomic number 0 and points into the static kPlaceholders.
            buttons.push_back({ButtonSlot::Kind::Placeholder, 0,
                               &kPlaceholders[lanthanides ? 0 : 1], nullptr, nextName()});
            break;
        }
        case TabRun::Kind::Legend: {
            // The swatches close the tab order by rising control number, not in legend order.
            std::vector<const SwatchSpec *> swatches;
            for (const SwatchSpec &swatch : AllSwatches())
                swatches.push_back(&swatch);
            // Sorted by number, Command17 (main-group metal) comes first, then Command128
            // (actinide) up to Command135 (alkali metal).
            std::sort(swatches.begin(), swatches.end(),
                      [](const SwatchSpec *a, const SwatchSpec *b) {
                          return ControlNumber(a->controlName) < ControlNumber(b->controlName);
                      });
            for (const SwatchSpec *swatch : swatches)
                buttons.push_back(
                    {ButtonSlot::Kind::Swatch, 0, nullptr, swatch, swatch->controlName});
            break;
        }
        }
    }
    return buttons;
}

} // namespace

// Main-grid tiles are 720 twips apart across and 600 down, starting at (480, 1200): column 3 of
// period 6 gives (1920, 4200), the cell of the lanthanide placeholder. The series rows start at
// 1440 and have tops of 6240 and 6840, level with the two series labels. An area outside these
// three gives (0, 0).
QPoint TileOrigin(const catalogue::TablePosition &position)
{
    switch (position.area) {
    case Area::MainGrid:
        return {480 + 720 * (position.column - 1), 1200 + 600 * (position.period - 1)};
    case Area::LanthanideRow:
        return {1440 + 720 * position.place, 6240};
    case Area::ActinideRow:
        return {1440 + 720 * position.place, 6840};
    }
    return {};
}

QRect TileRect(const catalogue::TablePosition &position, double zoom)
{
    const QPoint origin = TileOrigin(position);
    // A tile is 735 by 615, which is 15 twips more than the 720 and 600 pitches, so neighbouring
    // tiles overlap by 15 twips.
    return shell::TwipsRectByEdges(origin.x(), origin.y(), kTileWidth, kTileHeight, zoom);
}

QSize TableSize(double zoom)
{
    return shell::TwipsSize(kForm1ClientWidth, kForm1ClientHeight, zoom);
}

// Converts the area to twips on each axis, divides by the client size, and keeps the smaller
// ratio. The whole table then fits, possibly leaving spare room on the other axis.
double FitZoom(const QSize &area)
{
    return std::min(area.width() * double(shell::kTwipsPerPixel) / kForm1ClientWidth,
                    area.height() * double(shell::kTwipsPerPixel) / kForm1ClientHeight);
}

const std::vector<ButtonSlot> &ButtonsInTabOrder()
{
    // The first call also builds the swatch vector through AllSwatches, since the Legend run reads
    // it.
    static const std::vector<ButtonSlot> buttons = MakeButtonsInTabOrder();
    return buttons;
}

std::span<const SwatchSpec> Swatches()
{
    // The span views the static vector in AllSwatches, so it stays valid for the program's life.
    return AllSwatches();
}

std::span<const LabelSpec> Labels()
{
    return kLabels;
}

} // namespace table_window
