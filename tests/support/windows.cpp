/*
 * Helpers that let tests open, find and name the program's windows. ShowDetailWindow opens detail
 * windows through one shared window factory. OpenDetailWindows and OpenWindowNamed look among the
 * visible top-level windows other than Form1, and ExpectedWindowName gives the name to look for.
 */
#include "support/windows.h"

#include "catalogue/catalogue.h"
#include "detail_window/detail_window.h"
#include "shell/window_factory.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"

#include <QApplication>

namespace test_support {

void ShowDetailWindow(int z)
{
    // Both statics live for the whole run, so every call opens its window through the same
    // DetailWindows.
    static shell::WindowFactory factory;
    static detail_window::DetailWindows windows(factory);
    windows.show(z);
}

QString ExpectedWindowName(int z)
{
    switch (z) {
    // Atomic numbers 49, 33 and 110 take these names instead of the catalogue symbol.
    case 49:
        return QStringLiteral("Ic");
    case 33:
        return QStringLiteral("Omm");
    case 110:
        return QStringLiteral("UUn");
    default:
        return QString::fromUtf8(
            catalogue::ElementCatalogue::EntryByAtomicNumber(z).record.symbol.data());
    }
}

QList<QWidget *> OpenDetailWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<table_window::Form1 *>(window))
            windows << window;
    }
    return windows;
}

QWidget *OpenWindowNamed(const QString &name)
{
    for (QWidget *window : OpenDetailWindows()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

table_window::ElementTile *TileOf(QWidget *form, int z)
{
    for (auto *tile : form->findChildren<table_window::ElementTile *>()) {
        if (tile->atomicNumber() == z)
            return tile;
    }
    // qFatal ends the process, so a missing tile stops the test run at once.
    qFatal("no tile %d", z);
}

QStringList ExpectedTabNames()
{
    // The list holds 1 + 113 + 6 + 1 + 8 = 129 names: "ms" takes 17's place in the first run, and
    // Command17 comes after Command141.
    QStringList names{QStringLiteral("Command1")};
    for (int n = 14; n <= 126; ++n)
        names << (n == 17 ? QStringLiteral("ms") : QStringLiteral("Command%1").arg(n));
    for (int n = 136; n <= 141; ++n)
        names << QStringLiteral("Command%1").arg(n);
    names << QStringLiteral("Command17");
    for (int n = 128; n <= 135; ++n)
        names << QStringLiteral("Command%1").arg(n);
    return names;
}

} // namespace test_support
