#pragma once

// Elements that test tables name by their symbols.

#include "catalogue/element_catalogue.h"

#include <QString>

namespace test_support {

/// The atomic number of the element whose symbol is `symbol` ("Fe" gives 26); the symbol must be
/// one of the catalogue's.
inline int AtomicNumberOf(const QString &symbol)
{
    return catalogue::ElementCatalogue::EntryBySymbol(symbol.toStdString())->record.atomicNumber;
}

} // namespace test_support
