#include "detail_window/detail_window.h"

#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/window_factory.h"

#include <QAction>

#include <array>

namespace detail_window {

namespace {

struct NameException
{
    int atomicNumber;
    const char *name;
};
constexpr std::array<NameException, 3> kWindowNames = {{{49, "Ic"}, {33, "Omm"}, {110, "UUn"}}};
constexpr std::array<NameException, 2> kLabelNames = {{{4, "Be"}, {99, "df"}}};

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

QString Caption(int atomicNumber)
{
    return QString::fromUtf8(
        catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.symbol);
}

void AddCloseKeys(QWidget *window)
{
    auto *close = new QAction(QStringLiteral("关闭"), window);
    close->setObjectName(QStringLiteral("closeAction"));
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
    QPointer<QWidget> &window = m_windows[atomicNumber - 1];
    if (!window) {
        window = shell::CreateWindow(
            m_factory, [atomicNumber] { return BuildDetailWindow(atomicNumber); },
            Caption(atomicNumber));
        if (!window)
            return;
    }
    shell::ShowWindow(m_factory, window, Caption(atomicNumber));
}

QWidget *DetailWindows::window(int atomicNumber) const
{
    return m_windows[atomicNumber - 1];
}

QWidget *BuildDetailWindow(int atomicNumber)
{
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record;
    const DetailWindowLayout &layout = LayoutByAtomicNumber(atomicNumber);

    // A plain top-level window: no owner, so it stays when the main window closes.
    auto *window = new QWidget(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(DetailWindowName(atomicNumber));
    window->setWindowTitle(Caption(atomicNumber));
    window->resize(shell::TwipsSize(layout.clientWidth, layout.clientHeight));
    window->setAutoFillBackground(true);
    AddCloseKeys(window);

    auto *label =
        new DetailLabel(QString::fromStdString(catalogue::BuildDetailText(record)),
                        shell::DefaultFont(), shell::TwipsToPixels(kLinePitchTwips), window);
    label->setObjectName(DetailLabelName(atomicNumber));
    label->setGeometry(
        shell::TwipsRect(layout.labelLeft, layout.labelTop, layout.labelWidth, layout.labelHeight));
    return window;
}

QString DetailWindowName(int atomicNumber)
{
    return NameOf(atomicNumber, kWindowNames, Caption(atomicNumber));
}

QString DetailLabelName(int atomicNumber)
{
    return NameOf(atomicNumber, kLabelNames, QStringLiteral("Label1"));
}

} // namespace detail_window
