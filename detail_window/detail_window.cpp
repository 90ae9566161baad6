#include "detail_window/detail_window.h"

#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "shell/forms_runtime.h"
#include "shell/twips.h"

#include <QCoreApplication>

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

// One window object per element, empty until its first activation. The objects belong to the
// application object, so they live until the program ends.
std::array<QPointer<DetailWindow>, catalogue::ElementCatalogue::kSize> g_windowObjects;

} // namespace

DetailWindow::DetailWindow(int atomicNumber, QObject *parent)
    : QObject(parent), m_atomicNumber(atomicNumber)
{
    setObjectName(DetailWindowName(atomicNumber));
}

QWidget *DetailWindow::Build() const
{
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(m_atomicNumber).record;
    const DetailWindowLayout &layout = LayoutByAtomicNumber(m_atomicNumber);

    // A plain top-level window: no owner, so it stays when the main window closes.
    auto *window = new QWidget(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(DetailWindowName(m_atomicNumber));
    window->setWindowTitle(QString::fromUtf8(record.symbol));
    window->resize(shell::TwipsSize(layout.clientWidth, layout.clientHeight));
    window->setAutoFillBackground(true);

    auto *label =
        new DetailLabel(QString::fromStdString(catalogue::BuildDetailText(record)), window);
    label->setObjectName(DetailLabelName(m_atomicNumber));
    label->setGeometry(
        shell::TwipsRect(layout.labelLeft, layout.labelTop, layout.labelWidth, layout.labelHeight));
    return window;
}

void DetailWindow::Show()
{
    QWidget *window = m_window;
    if (!window) {
        window = Build();
        m_window = window;
    }
    try {
        shell::ShowModeless(window, window->windowTitle());
    } catch (...) {
        if (!window->isVisible())
            delete window; // a window that never showed is not left behind
        throw;
    }
}

QString DetailWindowName(int atomicNumber)
{
    return NameOf(
        atomicNumber, kWindowNames,
        QString::fromUtf8(
            catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.symbol));
}

QString DetailLabelName(int atomicNumber)
{
    return NameOf(atomicNumber, kLabelNames, QStringLiteral("Label1"));
}

void ShowDetailWindow(int atomicNumber)
{
    QPointer<DetailWindow> &object = g_windowObjects[atomicNumber - 1];
    if (!object) {
        const QString caption = QString::fromUtf8(
            catalogue::ElementCatalogue::EntryByAtomicNumber(atomicNumber).record.symbol);
        object = qobject_cast<DetailWindow *>(shell::CreateWindowObject(
            [atomicNumber] { return new DetailWindow(atomicNumber, QCoreApplication::instance()); },
            caption));
    }
    object->Show();
}

} // namespace detail_window
