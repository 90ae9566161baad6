#pragma once

#include <QLabel>

namespace detail_window {

/// The static text of a detail window: drawn from its top-left corner, left-aligned, a new line
/// at each CR LF and wherever a line is wider than the label, the lines a fixed pitch apart.
/// It takes no focus and reacts to neither mouse nor keyboard.
class DetailLabel : public QLabel
{
    Q_OBJECT

public:
    DetailLabel(const QString &text, QWidget *parent);

    /// How `text` lies in `font` at `width` pixels, as the label lays it out.
    struct TextExtent
    {
        int lines = 0;
        qreal widestLine = 0; ///< the natural width of the widest line, in pixels
    };
    static TextExtent MeasureText(const QString &text, const QFont &font, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace detail_window
