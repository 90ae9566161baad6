#pragma once

#include <QAbstractButton>
#include <QColor>

namespace table_window {

/// A push button in graphical style: its face filled flat with its own colour, the raised edge,
/// the sunken look while pressed, a focus rectangle, and its caption centred and broken at
/// spaces onto further lines. Activated by a click, by Space, or by Enter while focused.
class GraphicalButton : public QAbstractButton
{
    Q_OBJECT

public:
    GraphicalButton(const QString &caption, const QColor &face, QWidget *parent);

    QColor faceColour() const { return m_face; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_face;
};

} // namespace table_window
