#include "table_window/value_lines.h"

#include "shell/fonts.h"
#include "table_window/element_tile.h"
#include "table_window/text_fit.h"
#include "table_window/tile_look.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace table_window {

namespace {

enum class Form { WithUnit, Bare };

const QString &TextOf(const TileLook &look, Form form)
{
    return form == Form::WithUnit ? look.value : look.bareValue;
}

bool Fits(ElementTile *tile, const QString &text, const QFont &font)
{
    tile->setValueLine(text, font);
    return tile->textFits();
}

// Gives each tile its line in that form in `font`; false, and the index of the first tile where
// it does not fit, where one does not. That tile is tried first the next time: it is likely to
// fail again.
bool AllFit(const QList<ElementTile *> &tiles, const std::vector<TileLook> &looks, Form form,
            const QFont &font, qsizetype &firstToTry)
{
    const auto fits = [&](qsizetype i) {
        return Fits(tiles[i], TextOf(looks[static_cast<std::size_t>(i)], form), font);
    };
    if (!fits(firstToTry))
        return false;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (i != firstToTry && !fits(i)) {
            firstToTry = i;
            return false;
        }
    }
    return true;
}

// The smallest caption of the tiles as they are now.
int SmallestCaption(const QList<ElementTile *> &tiles)
{
    int smallest = std::numeric_limits<int>::max();
    for (const ElementTile *tile : tiles)
        smallest = std::min(smallest, tile->captionFont().pixelSize());
    return smallest;
}

// Of the sizes from `largest` down to `smallest` pixels at which every tile's line in that form
// fits, the one that leaves the captions above the lines largest (the smallest caption counts),
// and of those the largest; nothing where none fits. The tiles are left with their lines in it.
std::optional<QFont> BestFont(const QList<ElementTile *> &tiles, const std::vector<TileLook> &looks,
                              Form form, QFont font, int largest, int smallest)
{
    const int captionSize = tiles.front()->font().pixelSize();
    std::optional<QFont> best;
    int bestCaption = 0;
    qsizetype firstToTry = 0;
    for (int pixels = largest; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        if (!AllFit(tiles, looks, form, font, firstToTry))
            continue;
        if (const int caption = SmallestCaption(tiles); caption > bestCaption) {
            best = font;
            bestCaption = caption;
        }
        // No smaller line leaves the captions larger than their own size.
        if (bestCaption >= captionSize)
            break;
    }
    if (best) {
        for (qsizetype i = 0; i < tiles.size(); ++i)
            tiles[i]->setValueLine(TextOf(looks[static_cast<std::size_t>(i)], form), *best);
    }
    return best;
}

} // namespace

void ShowValueLines(const QList<ElementTile *> &tiles, const std::vector<TileLook> &looks,
                    double zoom)
{
    if (tiles.isEmpty())
        return;
    const QFont font = shell::ProgramFont(shell::FontFace::HeiTi, 9, false, zoom);
    const int largest = font.pixelSize();
    const int smallest = SmallestFittingSize(largest);
    if (BestFont(tiles, looks, Form::WithUnit, font, largest, smallest))
        return;
    // Where not every value fits with its unit, each that does keeps it; the others show the
    // number alone, whose unit the legend gives.
    const auto bare = BestFont(tiles, looks, Form::Bare, font, largest, smallest);
    QFont smallestFont = font;
    smallestFont.setPixelSize(smallest);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const TileLook &look = looks[static_cast<std::size_t>(i)];
        if (!bare || !Fits(tiles[i], look.value, *bare))
            tiles[i]->setValueLine(look.bareValue, bare ? *bare : smallestFont);
    }
}

} // namespace table_window
