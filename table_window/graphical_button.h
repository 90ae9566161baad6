#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <optional>

namespace table_window {

/// A push button in graphical style: its face filled flat with its own colour, the raised edge,
/// the sunken look while pressed, and its caption centred on the lines CaptionLines decides.
/// While it has the focus, a thick frame of a black and a white band shows it from afar.
/// Activated by a click, by Space, or by Enter while focused. A view of the table may give it
/// another face and text colour and a line under its caption.
class GraphicalButton : public QAbstractButton
{
    Q_OBJECT

public:
    GraphicalButton(const QString &caption, const QColor &face, QWidget *parent);

    QColor faceColour() const { return m_face; }
    void setFaceColour(const QColor &face);
    /// The caption's colour: the palette's button text, or the colour set here while it is
    /// valid.
    QColor textColour() const;
    void setTextColour(const QColor &colour);

    /// A line under the caption in `font`, as a view shows a value; none where `text` is empty.
    /// The caption then keeps to the room above it.
    void setValueLine(const QString &text, const QFont &font);
    QString valueLine() const { return m_valueLine; }
    QFont valueLineFont() const { return m_valueFont; }
    /// The room of the value line: a strip along the foot of the room for text, as high as the
    /// line's font, and higher where a glyph of the line rises above the font's ascent.
    QRect valueLineRect() const;
    /// Where the value line is laid out, centred: the foot of its room, one line of its font high.
    QRect valueLineBox() const;

    /// Lays the button out for the table at `zoom` (1 for its own size): its font, 宋体 9 pt
    /// at that zoom, bold where it is bold, and its insets. The caller sets its geometry.
    void setZoom(double zoom);

    /// The lines the caption is drawn on, whatever the size and font.
    QStringList captionLines() const { return m_lines; }
    /// Where the caption is drawn: inside the edges, above the value line where there is one.
    QRect captionRect() const;
    /// The font the caption is drawn in: the button's own, made smaller where a line would not
    /// fit the caption's rectangle, down to two thirds of its size (SmallestFittingSize).
    QFont captionFont() const;
    /// Whether the glyphs of the caption, in its caption font, and of the value line lie wholly
    /// inside their rectangles.
    bool textFits() const;
    /// How wide each of the focus frame's two bands is, in pixels.
    int focusBandWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect textRect() const;

    // Where the texts go and the caption's font, as they were last worked out: for a room for
    // text and a button font, with the value line of the time.
    struct TextPlaces
    {
        QRect room;
        QFont font;
        QRect valueLine;
        QRect caption;
        mutable std::optional<QFont> captionFont; // worked out when first asked for
    };
    const TextPlaces &places() const;

    QColor m_face;
    QColor m_text; // invalid: the palette's
    QStringList m_lines;
    QString m_valueLine;
    QFont m_valueFont;
    double m_zoom = 1;
    mutable std::optional<TextPlaces> m_places;
};

} // namespace table_window
