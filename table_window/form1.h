#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;

namespace table_window {

/// The main window: the periodic table with its tiles, headings, legend and title. Built once
/// from the catalogue and the layout tables; nothing in it changes or reacts to its size.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    /// The arrow keys, Home and End walk the table as it looks (WalkTable).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLabels();
    void createButtons();

    QList<QAbstractButton *> m_buttons; // in tab order
};

} // namespace table_window
