/*
 * Makes and places the labels of a view's legend. CreateLegendLabel builds a word-wrapped
 * plain-text label in the button-text colour. LayOutLegend sizes each part from its twips
 * rectangle at a zoom and shrinks a label's text to fit.
 */
#include "table_window/legend_layout.h"

#include "shell/fonts.h"
#include "shell/twips.h"
#include "table_window/text_fit.h"

#include <QLabel>

#include <cmath>

namespace table_window {

QLabel *CreateLegendLabel(QWidget *parent, const QString &name, const QString &text,
                          Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    // A label draws its text in WindowText, so copying ButtonText into that role gives it the
    // button-text colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    label->setPalette(palette);
    return label;
}

void LayOutLegend(const std::vector<LegendPart> &parts, double zoom)
{
    const QFont font = shell::ProgramFont(shell::FontFace::SongTi, 9, false, zoom);
    for (const LegendPart &part : parts) {
        part.widget->setFont(font);
        part.widget->setGeometry(shell::TwipsRectByEdges(part.twips, zoom));
        if (auto *label = qobject_cast<QLabel *>(part.widget)) {
            // The frame width follows the zoom, rounded and never under one pixel, as the legend
            // bar's frame does.
            label->setLineWidth(std::max(1, int(std::lround(zoom))));
            FitLabelText(label, SmallestFittingSize(font.pixelSize()));
        }
    }
}

} // namespace table_window
