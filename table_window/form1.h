#pragma once

#include "shell/window_factory.h"

#include <QList>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace detail_window {
class DetailWindows;
}

namespace table_window {

/// The main window: the periodic table with its tiles, headings, legend and title. Built once
/// from the catalogue and the layout tables; nothing in it changes or reacts to its size.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    /// Opens the detail windows through `factory`; through one that asks Qt when none is given.
    explicit Form1(std::unique_ptr<shell::WindowFactory> factory = nullptr,
                   QWidget *parent = nullptr);
    ~Form1() override;

protected:
    /// The arrow keys, Home and End walk the table as it looks (WalkTable).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLabels();
    void createButtons();

    std::unique_ptr<shell::WindowFactory> m_windowFactory;
    detail_window::DetailWindows *m_detailWindows;
    QList<QAbstractButton *> m_buttons; // in tab order
};

} // namespace table_window
