#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QStringList>

namespace table_window {

/// A push button in graphical style: its face filled flat with its own colour, the raised edge,
/// the sunken look while pressed, and its caption centred on the lines CaptionLines decides.
/// While it has the focus, a thick frame of a black and a white band shows it from afar.
/// Activated by a click, by Space, or by Enter while focused.
class GraphicalButton : public QAbstractButton
{
    Q_OBJECT

public:
    GraphicalButton(const QString &caption, const QColor &face, QWidget *parent);

    QColor faceColour() const { return m_face; }

    /// Lays the button out for the table at `zoom` (1 for its own size): its font, 宋体 9 pt
    /// at that zoom, bold where it is bold, and its insets. The caller sets its geometry.
    void setZoom(double zoom);

    /// The lines the caption is drawn on, whatever the size and font.
    QStringList captionLines() const { return m_lines; }
    /// Where the caption is drawn.
    QRect captionRect() const;
    /// The font the caption is drawn in: the button's own, made smaller where a line would not
    /// fit the caption's rectangle, down to two thirds of its size (SmallestFittingSize).
    QFont captionFont() const;
    /// How wide each of the focus frame's two bands is, in pixels.
    int focusBandWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_face;
    QStringList m_lines;
    double m_zoom = 1;
};

} // namespace table_window
