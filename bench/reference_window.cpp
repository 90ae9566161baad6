/*
 * Builds a plain Qt copy of the main window from the program's own layout tables, with `QLabel`
 * and `QPushButton` standing in for its controls, and opens a plain detail window when an element
 * button is clicked. Fonts are the program's own, passed through `BareFont`. `m_tiles` keeps the
 * element buttons by atomic number for the probe's lookup. `ShowReferenceDetailWindow` builds each
 * window from the catalogue record and the detail layout and lets Qt delete it on close.
 */
#include "bench/reference_window.h"

#include "catalogue/catalogue.h"
#include "detail_window/detail_window_layout.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "table_window/form1_layout.h"

#include <QLabel>
#include <QPushButton>

namespace bench {

namespace {

using table_window::LabelStyle;

// The font of a label style; the program's own typefaces, so both draw the same glyphs.
QFont LabelFont(LabelStyle style)
{
    // `Plain` breaks out to the default font.
    switch (style) {
    case LabelStyle::Plain:
        break;
    case LabelStyle::Title:
        return BareFont(shell::ProgramFont(shell::FontFace::HeiTi, 12, true));
    case LabelStyle::Subtitle:
        return BareFont(shell::ProgramFont(shell::FontFace::KaiTi, 18, true));
    case LabelStyle::Credit:
        return BareFont(shell::ProgramFont(shell::FontFace::SongTi, 9, true));
    }
    return BareFont(shell::DefaultFont());
}

} // namespace

QFont BareFont(const QFont &programFont)
{
    // Only the style strategy changes; family, size and weight stay as the program chose.
    QFont font = programFont;
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

ReferenceWindow::ReferenceWindow()
{
    setWindowTitle(QString::fromUtf8(table_window::kForm1Caption));
    // The client size, in twips, converted by `TwipsSize`.
    resize(shell::TwipsSize(table_window::kForm1ClientWidth, table_window::kForm1ClientHeight));
    createLabels();
    createButtons();
}

void ReferenceWindow::createLabels()
{
    for (const table_window::LabelSpec &spec : table_window::Labels()) {
        auto *label = new QLabel(QString::fromUtf8(spec.caption), this);
        label->setGeometry(shell::TwipsRect(spec.left, spec.top, spec.width, spec.height));
        label->setFont(LabelFont(spec.style));
        if (spec.framed)
            label->setFrameShape(QFrame::Box);
        // A subtitle is resized to its size hint after `setGeometry`, replacing the table's size
        // with one line of text; other labels keep their rectangle and wrap.
        if (spec.style == LabelStyle::Subtitle)
            label->resize(label->sizeHint()); // one line, as in the program
        else
            label->setWordWrap(true);
    }
    for (const table_window::SwatchSpec &swatch : table_window::Swatches()) {
        auto *label = new QLabel(QString::fromUtf8(catalogue::CategoryName(swatch.category)), this);
        // The category name sits `kLegendLabelOffset` to the right of its swatch's left edge.
        label->setGeometry(shell::TwipsRect(swatch.left + table_window::kLegendLabelOffset,
                                            swatch.top, table_window::kLegendLabelWidth,
                                            table_window::kLegendLabelHeight));
        label->setWordWrap(true);
    }
}

void ReferenceWindow::createButtons()
{
    using Kind = table_window::ButtonSlot::Kind;
    // Buttons are created in tab order, which Qt also uses as the default focus chain.
    for (const table_window::ButtonSlot &slot : table_window::ButtonsInTabOrder()) {
        auto *button = new QPushButton(this);
        switch (slot.kind) {
        case Kind::Element: {
            const auto &entry = catalogue::ElementCatalogue::EntryByAtomicNumber(slot.atomicNumber);
            button->setText(QString::fromStdString(catalogue::TileCaption(entry.record)));
            button->setGeometry(table_window::TileRect(entry.position));
            // Radioactive elements get a bold copy of the button's font.
            if (entry.record.radioactive) {
                QFont bold = button->font();
                bold.setBold(true);
                button->setFont(bold);
            }
            const int z = slot.atomicNumber;
            // The button is the context object, so the connection goes when the button does; `z`
            // is captured by value.
            connect(button, &QPushButton::clicked, button, [z] { ShowReferenceDetailWindow(z); });
            // Stored at `z - 1`; placeholders and swatches are not kept.
            m_tiles[z - 1] = button;
            break;
        }
        case Kind::Placeholder:
            button->setText(QString::fromUtf8(slot.placeholder->caption));
            button->setGeometry(table_window::TileRect(slot.placeholder->position));
            break;
        case Kind::Swatch:
            // A swatch is a square button of `kSwatchSize`, with no text.
            button->setGeometry(shell::TwipsRect(slot.swatch->left, slot.swatch->top,
                                                 table_window::kSwatchSize,
                                                 table_window::kSwatchSize));
            break;
        }
    }
}

void ShowReferenceDetailWindow(int atomicNumber)
{
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record;
    const detail_window::DetailWindowLayout &layout =
        detail_window::LayoutByAtomicNumber(atomicNumber);

    // No parent, so it is a top-level window; `WA_DeleteOnClose` frees it when the probe closes
    // it, and its title is the symbol the probe checks.
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromUtf8(record.symbol));
    window->resize(shell::TwipsSize(layout.clientWidth, layout.clientHeight));
    auto *label = new QLabel(QString::fromStdString(catalogue::BuildDetailText(record)), window);
    label->setGeometry(
        shell::TwipsRect(layout.labelLeft, layout.labelTop, layout.labelWidth, layout.labelHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Shown as the program shows its windows: in front and active.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace bench
