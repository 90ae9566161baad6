/*
 * Builds one detail window per element and keeps it for reuse. DetailWindows holds a QPointer slot
 * per atomic number. On the first show it asks shell::CreateWindow for a window built at the zoom
 * current then, keeps it on screen, and on later shows reuses the window in that slot. The window
 * is deleted on close, so its slot empties and the next show builds a new one. BuildDetailWindow
 * sizes the window and its DetailLabel from the element's twip layout, then grows both until the
 * text fits. Object names follow the symbol except for a few listed atomic numbers.
 */
#include "detail_window/detail_window.h"

#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "shell/fonts.h"
#include "shell/on_screen.h"
#include "shell/twips.h"
#include "shell/window_factory.h"

#include <QAction>

#include <algorithm>
#include <array>

namespace detail_window {

namespace {

// An atomic number whose object name differs from the default.
struct NameException
{
    int atomicNumber;
    const char *name;
};
// For these atomic numbers the window's object name is taken from here instead of the symbol, and
// the label's instead of "Label1".
constexpr std::array<NameException, 3> kWindowNames = {{{49, "Ic"}, {33, "Omm"}, {110, "UUn"}}};
constexpr std::array<NameException, 2> kLabelNames = {{{4, "Be"}, {99, "df"}}};

// Searches the list in order and gives `fallback` where the atomic number is absent.
template <std::size_t N>
QString NameOf(int atomicNumber, const std::array<NameException, N> &exceptions,
               const QString &fallback)
{
    for (const NameException &exception : exceptions) {
        if (exception.atomicNumber == atomicNumber)
            return QString::fromUtf8(exception.name);
    }
    return fallback;
}

// The element's symbol, used as the window title and passed to the shell calls with the window.
QString Caption(int atomicNumber)
{
    return QString::fromUtf8(
        catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.symbol);
}

// A window shrunk to fit its screen keeps its label inside: the text that no longer shows
// scrolls into view.
void ShowTheTextInside(QWidget *window)
{
    // Clips the label to the window's edges: a label at y 20, 500 high, in a window 400 high
    // becomes 380 high, and its scroll bar shows the rest.
    auto *label = window->findChild<DetailLabel *>();
    label->resize(std::min(label->width(), window->width() - label->x()),
                  std::min(label->height(), window->height() - label->y()));
}

// At a zoom the font and the pitch are whole pixels, and a text may take a few pixels more than
// its layout scaled gives it: the window and its label grow by as much, keeping the lines to
// spare below the text.
void GrowToHoldTheText(QWidget *window, DetailLabel *label, int linePitch)
{
    constexpr int kSpareLines = 2;
    // Only the part of the label inside the window counts as visible.
    const int visible = std::min(label->geometry().bottom() + 1, window->height()) - label->y();
    // For example, at a pitch of 20, text 300 high and 320 visible, the text needs 340 and both
    // widgets grow by 20.
    const int shortBy = label->textHeight(label->width()) + kSpareLines * linePitch - visible;
    if (shortBy <= 0)
        return;
    window->resize(window->width(), window->height() + shortBy);
    label->resize(label->width(), label->height() + shortBy);
}

void AddCloseKeys(QWidget *window)
{
    auto *close = new QAction(QStringLiteral("关闭"), window);
    close->setObjectName(QStringLiteral("closeAction"));
    // Esc and Ctrl+W close the window from any widget in it, the label included while it has
    // focus.
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace

DetailWindows::DetailWindows(shell::WindowFactory &factory, QObject *parent)
    : QObject(parent), m_factory(factory), m_windows(catalogue::ElementCatalogue::kSize)
{
}

void DetailWindows::show(int atomicNumber)
{
    // The atomic number must be 1 to kSize; slot Z - 1 holds element Z.
    QPointer<QWidget> &window = m_windows[atomicNumber - 1];
    if (!window) {
        // The builder captures the zoom by value, so the window takes the zoom current at this
        // show.
        const qreal zoom = m_zoom;
        window = shell::CreateWindow(
            m_factory, [atomicNumber, zoom] { return BuildDetailWindow(atomicNumber, zoom); },
            Caption(atomicNumber));
        // With no window from the factory nothing is shown and the slot stays empty, so the next
        // show tries again.
        if (!window)
            return;
        QWidget *shown = window;
        // ShowTheTextInside is handed to KeepOnScreen along with the main window, the parent of
        // this object.
        shell::KeepOnScreen(shown, qobject_cast<QWidget *>(parent()),
                            [shown] { ShowTheTextInside(shown); });
    }
    // Runs for a new window and for one already open.
    shell::ShowWindow(m_factory, window, Caption(atomicNumber));
}

void DetailWindows::setZoom(qreal zoom)
{
    // Only windows built after this take the new zoom; open ones keep their size.
    m_zoom = zoom;
}

QWidget *DetailWindows::window(int atomicNumber) const
{
    // Null where the window was never built or has since closed.
    return m_windows[atomicNumber - 1];
}

QWidget *BuildDetailWindow(int atomicNumber, qreal zoom)
{
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record;
    const DetailWindowLayout &layout = LayoutByAtomicNumber(atomicNumber);

    // A plain top-level window: no owner, so it stays when the main window closes.
    auto *window = new QWidget(nullptr);
    // Deleting on close empties the QPointer slot in DetailWindows.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(DetailWindowName(atomicNumber));
    window->setWindowTitle(Caption(atomicNumber));
    window->resize(shell::TwipsSize(layout.clientWidth, layout.clientHeight, zoom));
    window->setAutoFillBackground(true);
    AddCloseKeys(window);

    // Converted once, so the label's lines and the growth below use the same pixel pitch.
    const int linePitch = shell::TwipsToPixels(kLinePitchTwips, zoom);
    auto *label = new DetailLabel(QString::fromStdString(catalogue::BuildDetailText(record)),
                                  shell::DefaultFont(zoom), linePitch, window);
    label->setObjectName(DetailLabelName(atomicNumber));
    label->setGeometry(shell::TwipsRect(layout.labelLeft, layout.labelTop, layout.labelWidth,
                                        layout.labelHeight, zoom));
    // Must follow setGeometry, since the growth is measured from the label's place and size.
    GrowToHoldTheText(window, label, linePitch);
    return window;
}

QString DetailWindowName(int atomicNumber)
{
    return NameOf(atomicNumber, kWindowNames, Caption(atomicNumber));
}

QString DetailLabelName(int atomicNumber)
{
    // Every label not listed is named "Label1".
    return NameOf(atomicNumber, kLabelNames, QStringLiteral("Label1"));
}

} // namespace detail_window
