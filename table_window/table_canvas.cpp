/*
 * Builds the periodic table widget from the layout tables: the labels first, then the tiles,
 * placeholders and category swatches in tab order. Each child is remembered with its twips
 * rectangle, so setZoom can recompute pixel geometry and fonts. A colouring decides which legend
 * shows and how the tiles look. The state legend and the property legend bar are created on first
 * use and are then repositioned at every zoom. Arrow, Home and End presses become table moves,
 * resolved by WalkTable against m_buttons, whose indexes are the tab-order places.
 */
#include "table_window/table_canvas.h"

#include "catalogue/element_catalogue.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "table_window/category_colour.h"
#include "table_window/element_tile.h"
#include "table_window/form1_layout.h"
#include "table_window/legend_bar.h"
#include "table_window/legend_layout.h"
#include "table_window/property_scale.h"
#include "table_window/state_legend.h"
#include "table_window/table_walk.h"
#include "table_window/text_fit.h"
#include "table_window/value_lines.h"

#include <QKeyEvent>
#include <QLabel>

namespace table_window {

namespace {

// Every label paints its own background in the form's colour, with plain text from the top left,
// wrapped, in the palette's button-text colour. Title centres horizontally; Subtitle turns red and
// stays on one line, which setZoom relies on when it sizes that label to its text.
QLabel *CreateLabel(QWidget *parent, const QString &name, const QString &caption, bool framed,
                    LabelStyle style)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (framed)
        label->setFrameShape(QFrame::Box);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kForm1BackColour);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    switch (style) {
    case LabelStyle::Plain:
    case LabelStyle::Credit:
        break;
    case LabelStyle::Title:
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case LabelStyle::Subtitle:
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setWordWrap(false);
        break;
    }
    label->setPalette(palette);
    return label;
}

// Plain leaves the switch and gets the regular 9-point SongTi; Credit uses the same face and size
// in bold. All sizes are scaled by zoom through ProgramFont.
QFont LabelFont(LabelStyle style, double zoom)
{
    switch (style) {
    case LabelStyle::Plain:
        break;
    case LabelStyle::Title:
        return shell::ProgramFont(shell::FontFace::HeiTi, 12, true, zoom);
    case LabelStyle::Subtitle:
        return shell::ProgramFont(shell::FontFace::KaiTi, 18, true, zoom);
    case LabelStyle::Credit:
        return shell::ProgramFont(shell::FontFace::SongTi, 9, true, zoom);
    }
    return shell::ProgramFont(shell::FontFace::SongTi, 9, false, zoom);
}

} // namespace

TableCanvas::TableCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("table"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kForm1BackColour);
    setPalette(palette);
    setAutoFillBackground(true);

    // Created bottom-most first: labels, then the buttons above them in tab order.
    createLabels();
    createButtons();
    setZoom(1);
}

void TableCanvas::createLabels()
{
    // Labels from the layout table keep their own twips rectangle. Each category swatch then gets
    // a name label offset to its right, which joins m_categoryLegend so it hides along with the
    // swatches.
    for (const LabelSpec &spec : Labels()) {
        m_labels.push_back({CreateLabel(this, QString::fromUtf8(spec.controlName),
                                        QString::fromUtf8(spec.caption), spec.framed, spec.style),
                            QRect(spec.left, spec.top, spec.width, spec.height), spec.style});
    }
    for (const SwatchSpec &swatch : Swatches()) {
        m_labels.push_back({CreateLabel(this, swatch.labelName,
                                        QString::fromUtf8(catalogue::CategoryName(swatch.category)),
                                        false, LabelStyle::Plain),
                            QRect(swatch.left + kLegendLabelOffset, swatch.top, kLegendLabelWidth,
                                  kLegendLabelHeight),
                            LabelStyle::Plain});
        m_categoryLegend.push_back(m_labels.back().label);
    }
}

void TableCanvas::createButtons()
{
    // Creating the buttons in tab order gives Tab and Shift+Tab their fixed order.
    for (const ButtonSlot &slot : ButtonsInTabOrder()) {
        GraphicalButton *button = nullptr;
        QRect twips;
        // Tiles and placeholders take a tile-sized cell at their table position; swatches take a
        // square at their spec's place.
        switch (slot.kind) {
        case ButtonSlot::Kind::Element: {
            const auto &entry = catalogue::ElementCatalogue::EntryByAtomicNumber(slot.atomicNumber);
            // Only element tiles go into m_tiles, which the colouring views walk, so placeholders
            // and swatches are not recoloured by them.
            auto *tile = new ElementTile(entry, this);
            m_tiles << tile;
            button = tile;
            twips = QRect(TileOrigin(entry.position), QSize(kTileWidth, kTileHeight));
            break;
        }
        case ButtonSlot::Kind::Placeholder: {
            const PlaceholderSpec &spec = *slot.placeholder;
            button = new GraphicalButton(QString::fromUtf8(spec.caption),
                                         CategoryColour(spec.category), this);
            twips = QRect(TileOrigin(spec.position), QSize(kTileWidth, kTileHeight));
            break;
        }
        case ButtonSlot::Kind::Swatch: {
            const SwatchSpec &spec = *slot.swatch;
            button = new GraphicalButton(QString(), CategoryColour(spec.category), this);
            twips = QRect(spec.left, spec.top, kSwatchSize, kSwatchSize);
            // A swatch has no caption, so the category name becomes its accessible name.
            button->setAccessibleName(QString::fromUtf8(catalogue::CategoryName(spec.category)));
            m_categoryLegend.push_back(button);
            break;
        }
        }
        button->setObjectName(slot.controlName);
        // m_placedButtons and m_buttons are filled in the same order as ButtonsInTabOrder, so a
        // button's index in m_buttons is the tab-order place that WalkTable expects.
        m_placedButtons.push_back({button, twips});
        m_buttons << button;
    }
}

void TableCanvas::connectTiles(const std::function<void(int)> &open)
{
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (auto *tile = qobject_cast<ElementTile *>(button)) {
            const int z = tile->atomicNumber();
            // z is captured by value, so each connection keeps its own atomic number; open is
            // copied into each lambda.
            connect(tile, &QAbstractButton::clicked, this, [open, z] { open(z); });
        }
    }
}

void TableCanvas::setZoom(double zoom)
{
    m_zoom = zoom;
    resize(TableSize(zoom));
    // The frame width is the zoom rounded, but at least one pixel: 0.4 gives 1, and 2.6 gives 3.
    const int frameWidth = std::max(1, int(std::lround(zoom)));
    for (const PlacedLabel &placed : m_labels) {
        placed.label->setFont(LabelFont(placed.style, zoom));
        placed.label->setLineWidth(frameWidth);
        placed.label->setGeometry(shell::TwipsRectByEdges(placed.twips, zoom));
        // Other labels keep their twips box and shrink their font one pixel at a time until the
        // wrapped text fits, but to no less than two thirds of the zoomed size.
        if (placed.style == LabelStyle::Subtitle)
            placed.label->resize(placed.label->sizeHint()); // one line, sized to its text
        else
            FitLabelText(placed.label, SmallestFittingSize(placed.label->font().pixelSize()));
    }
    for (const PlacedButton &placed : m_placedButtons) {
        placed.button->setZoom(zoom);
        placed.button->setGeometry(shell::TwipsRectByEdges(placed.twips, zoom));
    }
    // The legends exist only once their view has been shown; each is moved into kViewLegendTwips
    // at the new zoom.
    if (m_stateLegend)
        placeLegend(m_stateLegend);
    if (m_legendBar)
        placeLegend(m_legendBar);
    // Value-line fonts depend on the zoom, so in a property view the lines are redone here.
    if (m_colouring.kind == Colouring::Kind::Property)
        ShowValueLines(m_tiles, m_looks, zoom);
}

void TableCanvas::placeLegend(QWidget *legend)
{
    legend->setGeometry(shell::TwipsRectByEdges(kViewLegendTwips, m_zoom));
    // Only the two legends built on demand reach this method, so anything that is not a LegendBar
    // is treated as the StateLegend.
    if (auto *bar = qobject_cast<LegendBar *>(legend))
        bar->setZoom(m_zoom);
    else
        static_cast<StateLegend *>(legend)->setZoom(m_zoom);
}

StateLegend *TableCanvas::stateLegend()
{
    if (!m_stateLegend) {
        m_stateLegend = new StateLegend(this);
        placeLegend(m_stateLegend);
        // Made last, its controls come last in the tab order, where the hidden swatches were.
        connect(m_stateLegend, &StateLegend::temperatureChanged, this, &TableCanvas::showStates);
    }
    return m_stateLegend;
}

LegendBar *TableCanvas::legendBar()
{
    if (!m_legendBar) {
        m_legendBar = new LegendBar(this);
        placeLegend(m_legendBar);
    }
    return m_legendBar;
}

void TableCanvas::setColouring(const Colouring &colouring)
{
    m_colouring = colouring;
    showColouring();
}

void TableCanvas::showColouring()
{
    const Colouring::Kind kind = m_colouring.kind;
    for (QWidget *part : m_categoryLegend)
        part->setVisible(kind == Colouring::Kind::Category);
    // A legend not yet built is built only when its own view is chosen; once built, it is hidden
    // in the other views.
    if (m_stateLegend || kind == Colouring::Kind::StateOfMatter)
        stateLegend()->setVisible(kind == Colouring::Kind::StateOfMatter);
    if (m_legendBar || kind == Colouring::Kind::Property)
        legendBar()->setVisible(kind == Colouring::Kind::Property);
    // m_looks is refilled only in a property view, in m_tiles order, so ShowValueLines can pair
    // each tile with its look by index.
    m_looks.clear();
    switch (kind) {
    case Colouring::Kind::Category:
        for (ElementTile *tile : std::as_const(m_tiles))
            tile->showOwnLook();
        break;
    case Colouring::Kind::StateOfMatter:
        showStates();
        break;
    case Colouring::Kind::Property: {
        const PropertyScale scale(m_colouring.property);
        for (ElementTile *tile : std::as_const(m_tiles)) {
            m_looks.push_back(PropertyLook(tile->atomicNumber(), scale));
            tile->showLook(m_looks.back());
        }
        ShowValueLines(m_tiles, m_looks, m_zoom);
        // The bar exists by now, because the visibility step above built it for this view.
        legendBar()->setScale(scale);
        break;
    }
    }
}

void TableCanvas::showStates()
{
    // Also reached from the legend's temperatureChanged, which stays connected in the other views;
    // outside the state view, nothing is recoloured.
    if (m_colouring.kind != Colouring::Kind::StateOfMatter)
        return;
    const int celsius = stateLegend()->temperature();
    for (ElementTile *tile : std::as_const(m_tiles)) {
        tile->showLook(StateLook(tile->atomicNumber(), celsius));
        // State views show no value line, so any line left over from a property view is cleared.
        tile->setValueLine(QString(), QFont());
    }
}

void TableCanvas::keyPressEvent(QKeyEvent *event)
{
    // Only unmodified keys walk the table. The keypad flag is masked off, so the keypad's arrows,
    // Home and End count as well; any other key, or a modified one, goes to QWidget.
    const auto move = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                          ? TableMoveForKey(event->key())
                          : std::nullopt;
    if (!move) {
        QWidget::keyPressEvent(event);
        return;
    }
    // indexOf gives -1 when focus is not on one of the buttons, and WalkTable returns nothing for
    // that. The event is accepted anyway, so the key does not propagate to the parent.
    const int from = m_buttons.indexOf(focusWidget());
    if (const auto to = WalkTable(from, *move))
        m_buttons.at(*to)->setFocus(Qt::OtherFocusReason);
    event->accept();
}

} // namespace table_window
