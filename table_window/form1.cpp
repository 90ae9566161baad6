/*
 * Builds the main window and runs its zoom and full-screen logic. The constructor stacks the menu
 * bar, the TableArea and a status line with no margins, wires tile clicks to detail windows and
 * TypeToFind to the status line, then zooms to 1. A zoom measures what the menu bar and status
 * line take, sets the area's zoom and resizes the window to the area's size hint plus that.
 * largestZoom turns the screen's available size back into a zoom. Full screen disables the zoom
 * actions through changeEvent, and zoomTo does nothing while it lasts.
 */
#include "table_window/form1.h"

#include "detail_window/detail_window.h"
#include "formula_calculator/formula_calculator.h"
#include "property_chart/property_chart.h"
#include "shell/classic_look.h"
#include "table_window/about_box.h"
#include "table_window/colouring.h"
#include "table_window/form1_layout.h"
#include "table_window/table_area.h"
#include "table_window/table_canvas.h"
#include "table_window/type_to_find.h"
#include "table_window/user_guide.h"
#include "table_window/zoom_steps.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace table_window {

namespace {

// Room left for a window manager's title bar and borders before the window has them.
constexpr QSize kFrameAllowance(16, 48);

// The colours of the window's own controls: the classic face, whatever the window behind.
void UseFaceColour(QWidget *widget)
{
    QPalette palette = widget->palette();
    // Both roles are set: Window paints the widget's background, Button paints its buttons.
    palette.setColor(QPalette::Window, shell::kFaceColour);
    palette.setColor(QPalette::Button, shell::kFaceColour);
    widget->setPalette(palette);
}

QAction *AddAction(QMenu *menu, const QString &name, const QString &text,
                   const QList<QKeySequence> &shortcuts)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    return action;
}

QMenu *AddMenu(QMenuBar *bar, const QString &name, const QString &title, const QString &spoken)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(name);
    menu->setAccessibleName(spoken);
    return menu;
}

// The status line under the table: what a search typed on the table has found.
QLabel *CreateStatusLine(QWidget *parent)
{
    auto *status = new QLabel(parent);
    status->setObjectName(QStringLiteral("searchStatus"));
    status->setAccessibleDescription(QStringLiteral("查找状态：输入的文字和找到的元素"));
    status->setTextFormat(Qt::PlainText);
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    status->setMargin(1);
    status->setAutoFillBackground(true);
    // However long the text, the status line never widens the window.
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // One text line plus frame and margin on both sides: a 16-pixel line with a 1-pixel frame
    // gives 16 + 2 × (1 + 1) = 20.
    status->setFixedHeight(status->fontMetrics().height() + 2 * (status->frameWidth() + 1));
    UseFaceColour(status);
    return status;
}

} // namespace

// A null factory falls back to the plain one. m_windowFactory is declared before m_detailWindows,
// so it already exists when DetailWindows is handed a reference to it.
Form1::Form1(std::unique_ptr<shell::WindowFactory> factory, QWidget *parent)
    : QWidget(parent),
      m_windowFactory(factory ? std::move(factory) : std::make_unique<shell::WindowFactory>()),
      m_detailWindows(new detail_window::DetailWindows(*m_windowFactory, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kForm1Caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kForm1BackColour);
    setPalette(palette);
    // Without auto fill the palette's Window colour would not be painted behind the table.
    setAutoFillBackground(true);

    m_area = new TableArea(this);
    m_status = CreateStatusLine(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(createMenuBar());
    // Stretch 1 gives the area all extra height, while the status line keeps its fixed height.
    layout->addWidget(m_area, 1);
    layout->addWidget(m_status);

    TableCanvas *canvas = m_area->table();
    canvas->connectTiles([this](int atomicNumber) { openDetailWindow(atomicNumber); });
    // Parented to the window, TypeToFind lives as long as it does and reports to the status line.
    auto *typeToFind = new TypeToFind(canvas->buttons(), this);
    connect(typeToFind, &TypeToFind::statusChanged, m_status, &QLabel::setText);
    // Sizes the window to the table at 100 %; it is not yet visible, so zoomTo stops before moving
    // it.
    zoomTo(1);
}

QMenuBar *Form1::createMenuBar()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(QStringLiteral("菜单栏"));
    UseFaceColour(bar);

    QMenu *view = AddMenu(bar, QStringLiteral("viewMenu"), QStringLiteral("查看(&V)"),
                          QStringLiteral("查看"));
    view->addMenu(createColouringMenu(view))->setObjectName(QStringLiteral("colouringMenuItem"));
    view->addSeparator();
    // Ctrl+= also zooms in, since on many keyboards + needs Shift on the = key.
    m_zoomIn =
        AddAction(view, QStringLiteral("zoomIn"), QStringLiteral("放大"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut = AddAction(view, QStringLiteral("zoomOut"), QStringLiteral("缩小"),
                          {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m_originalSize = AddAction(view, QStringLiteral("originalSize"), QStringLiteral("原始大小"),
                               {QKeySequence(Qt::CTRL | Qt::Key_0)});
    view->addSeparator();
    m_fullScreen = AddAction(view, QStringLiteral("fullScreen"), QStringLiteral("全屏"),
                             {QKeySequence(Qt::Key_F11)});
    // Being checkable, the action's triggered signal carries its new state straight to
    // setFullScreen.
    m_fullScreen->setCheckable(true);
    connect(m_zoomIn, &QAction::triggered, this, &Form1::zoomIn);
    connect(m_zoomOut, &QAction::triggered, this, &Form1::zoomOut);
    connect(m_originalSize, &QAction::triggered, this, &Form1::zoomToOriginalSize);
    connect(m_fullScreen, &QAction::triggered, this, &Form1::setFullScreen);

    QMenu *tools = AddMenu(bar, QStringLiteral("toolsMenu"), QStringLiteral("工具(&T)"),
                           QStringLiteral("工具"));
    QAction *chart = AddAction(tools, QStringLiteral("propertyChartAction"),
                               QStringLiteral("性质曲线图(&P)"), {});
    QAction *calculator = AddAction(tools, QStringLiteral("calculatorAction"),
                                    QStringLiteral("相对分子质量计算器(&M)"), {});
    connect(chart, &QAction::triggered, this,
            [this] { property_chart::ShowPropertyChart(*m_windowFactory, this); });
    connect(calculator, &QAction::triggered, this,
            [this] { formula_calculator::ShowCalculator(*m_windowFactory); });

    QMenu *help = AddMenu(bar, QStringLiteral("helpMenu"), QStringLiteral("帮助(&H)"),
                          QStringLiteral("帮助"));
    QAction *guide = AddAction(help, QStringLiteral("userGuideAction"), QStringLiteral("使用说明"),
                               {QKeySequence(Qt::Key_F1)});
    QAction *about = AddAction(help, QStringLiteral("aboutAction"), QStringLiteral("关于"), {});
    connect(guide, &QAction::triggered, this, &Form1::showUserGuide);
    connect(about, &QAction::triggered, this, &Form1::showAbout);
    return bar;
}

QMenu *Form1::createColouringMenu(QWidget *parent)
{
    auto *menu = new QMenu(QStringLiteral("着色方式(&C)"), parent);
    menu->setObjectName(QStringLiteral("colouringMenu"));
    menu->setAccessibleName(QStringLiteral("着色方式"));
    auto *group = new QActionGroup(menu);
    // Exclusive: checking one colouring unchecks the one checked before.
    group->setExclusive(true);
    for (const Colouring &colouring : AllColourings()) {
        QAction *action =
            AddAction(menu, ColouringControlName(colouring), ColouringName(colouring), {});
        action->setCheckable(true);
        // Only Colouring{}, the category view, starts checked, which is how the tiles first show.
        action->setChecked(colouring == Colouring{});
        group->addAction(action);
        // The category view first, the state of matter next, then the numbers.
        if (colouring.kind != Colouring::Kind::Property)
            menu->addSeparator();
        connect(action, &QAction::triggered, this,
                [this, colouring] { table()->setColouring(colouring); });
    }
    return menu;
}

TableCanvas *Form1::table() const
{
    return m_area->table();
}

double Form1::zoom() const
{
    return table()->zoom();
}

void Form1::zoomTo(double zoom)
{
    if (isFullScreen())
        return;
    // A maximised window is restored first, since a window that stays maximised would not take the
    // new size.
    if (isMaximized())
        showNormal();
    // Brings the menu bar and status line to their places now, so the sizes read next are current.
    layout()->activate(); // the menu bar and status line in their places at the present size
    // For example, a window of 800×600 with the area at 800×560 gives controls of 0×40.
    const QSize controls = size() - m_area->size();
    m_area->setZoom(zoom);
    resize(m_area->sizeHint() + controls);
    // A window that is not shown has no frame yet to keep on the screen.
    if (!isVisible())
        return;
    // The whole frame stays on the screen.
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // Clamps each edge into the area: with available left 0, right 1919 and a 1000-wide frame at
    // left 1200, min(1200, 920) then max(0, 920) gives 920.
    const QPoint inside(
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())),
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft())
        move(inside);
}

double Form1::largestZoom()
{
    layout()->activate();
    // The real frame once the window manager has drawn one, else the 16×48 allowance.
    const QSize frame = isVisible() && frameGeometry().size() != size()
                            ? frameGeometry().size() - size()
                            : kFrameAllowance;
    const QSize controls = size() - m_area->size();
    // The room left for the table is the available size minus the frame and the controls.
    return FitZoom(screen()->availableGeometry().size() - frame - controls);
}

void Form1::fitScreen()
{
    const double largest = largestZoom();
    // At 100 % the window already fits, so the zoom is left as it is.
    if (largest >= 1)
        return;
    // Snaps down to the largest step that fits; where no step is that small, the exact largest
    // zoom is used.
    const auto step = ZoomStepAtMost(largest);
    zoomTo(step ? *step : largest);
}

void Form1::zoomIn()
{
    const auto step = ZoomStepAbove(zoom());
    if (!step)
        return;
    const double zoom = std::min(*step, largestZoom());
    // Zooms only if the capped step is larger than the present zoom, so at the screen's limit 放大
    // does nothing.
    if (zoom > this->zoom())
        zoomTo(zoom);
}

void Form1::zoomOut()
{
    // Below 100 % only where the screen cannot hold the window at 100 %.
    const double lowest = largestZoom() >= 1 ? 1 : kZoomSteps[0];
    if (const auto step = ZoomStepBelow(zoom(), lowest))
        zoomTo(std::min(*step, largestZoom()));
}

void Form1::zoomToOriginalSize()
{
    // 100 %, or less where the screen cannot hold the window at 100 %.
    zoomTo(std::min(1.0, largestZoom()));
}

void Form1::setFullScreen(bool fullScreen)
{
    if (fullScreen)
        showFullScreen();
    else
        showNormal();
}

Form1::~Form1() = default;

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Esc is taken only in full screen; otherwise it passes on to QWidget.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::changeEvent(QEvent *event)
{
    // Every state change, whether from F11, Esc or the window manager, resets the menu's check
    // mark and the zoom actions to the actual state.
    if (event->type() == QEvent::WindowStateChange) {
        const bool fullScreen = isFullScreen();
        m_fullScreen->setChecked(fullScreen);
        for (QAction *zoom : {m_zoomIn, m_zoomOut, m_originalSize})
            zoom->setEnabled(!fullScreen);
    }
    QWidget::changeEvent(event);
}

void Form1::openDetailWindow(int atomicNumber)
{
    // A window opened at a zoom shows its text at the table's.
    m_detailWindows->setZoom(zoom());
    m_detailWindows->show(atomicNumber);
}

void Form1::showUserGuide()
{
    // The guide is built once as a child of this window; later calls bring the same one to the
    // front.
    if (!m_userGuide)
        m_userGuide = new UserGuide(this);
    m_userGuide->show();
    m_userGuide->raise();
    m_userGuide->activateWindow();
}

void Form1::showAbout()
{
    if (!m_about)
        m_about = CreateAboutBox(this);
    // open() shows the box window-modal and returns at once; the same box is reused each time.
    m_about->open();
}

} // namespace table_window
