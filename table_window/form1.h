#pragma once

#include "shell/window_factory.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QMessageBox;

namespace detail_window {
class DetailWindows;
}

namespace table_window {

class TableArea;
class TableCanvas;

/// The main window: a menu bar, the periodic table (TableCanvas) scaled to fit the window, and
/// a status line that follows a search typed on the table. 查看 chooses how the tiles are
/// coloured (着色方式), zooms the table in steps, resizing the window with it within the screen,
/// and shows it full screen; 工具 opens the property chart and the calculator; 帮助 opens the user
/// guide and the about box. Each window and view is built on first use. Nothing is stored.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    /// Opens the detail windows through `factory`; through one that asks Qt when none is given.
    explicit Form1(std::unique_ptr<shell::WindowFactory> factory = nullptr,
                   QWidget *parent = nullptr);
    ~Form1() override;

    /// The table, laid out at its zoom.
    TableCanvas *table() const;
    /// The table's zoom: 1 at its own size. Windows opened from the table take it.
    double zoom() const;

    /// Shows the table at `zoom` and resizes the window to hold exactly that, keeping the
    /// window inside the screen's available area. Not while full screen.
    void zoomTo(double zoom);
    /// Zooms out, before the window is first shown, as far as it takes for the window to fit
    /// the screen's available area with room for a title bar: 100 % where it fits.
    void fitScreen();

    /// 放大, 缩小 and 原始大小: the next step up or down (ZoomStepAbove, ZoomStepBelow) or 100 %,
    /// each no larger than the screen holds; below 100 % only where the screen cannot hold the
    /// window at 100 %.
    void zoomIn();
    void zoomOut();
    void zoomToOriginalSize();

protected:
    /// Esc leaves full screen.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QMenuBar *createMenuBar();
    QMenu *createColouringMenu(QWidget *parent);
    void setFullScreen(bool fullScreen);
    void openDetailWindow(int atomicNumber);
    void showUserGuide();
    void showAbout();
    /// The largest zoom at which the window fits the screen's available area.
    double largestZoom();

    std::unique_ptr<shell::WindowFactory> m_windowFactory;
    detail_window::DetailWindows *m_detailWindows;
    TableArea *m_area;
    QLabel *m_status;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_originalSize = nullptr;
    QAction *m_fullScreen = nullptr;
    QWidget *m_userGuide = nullptr; // built on first use
    QMessageBox *m_about = nullptr; // built on first use
};

} // namespace table_window
