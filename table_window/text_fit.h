#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QLabel;

namespace table_window {

/// Where the glyphs of `lines` fall when drawn in `font`, each line centred, the lines centred
/// as a block in `rect`, as QPainter::drawText lays them out with Qt::AlignCenter.
QRectF TextInk(const QFont &font, const QRectF &rect, const QStringList &lines);

/// `font`, made a pixel smaller at a time, down to `smallest` pixels, until the glyphs of `lines`
/// drawn centred in `rect` lie inside it.
QFont FittingFont(QFont font, const QRect &rect, const QStringList &lines, int smallest);

/// Makes the font of `label` a pixel smaller at a time, down to `smallest` pixels, until its
/// text, wrapped at the label's width, is no taller than the label's inside.
void FitLabelText(QLabel *label, int smallest);

/// The smallest size a text of `pixels` pixels is made to fit in: two thirds of it.
int SmallestFittingSize(int pixels);

} // namespace table_window
