/*
 * Looks up entries in the fixed table detail::kCatalogueEntries, which is held in atomic-number
 * order, and formats group names and tile captions.
 */
#include "catalogue/element_catalogue.h"

#include "catalogue/catalogue_data_p.h"

namespace catalogue {

namespace {

constexpr std::array<std::string_view, 18> kGroupNames = {
    "IA",   "IIA", "IIIB", "IVB",  "VB",  "VIB", "VIIB", "VIII", "VIII",
    "VIII", "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "0",
};

} // namespace

std::string_view GroupName(int column)
{
    // The column must be 1 to 18; columns 8, 9 and 10 all read "VIII".
    return kGroupNames[column - 1];
}

std::string TileCaption(const ElementRecord &record)
{
    return std::string(record.chineseName) + ' ' + std::string(record.symbol) + ' ' +
           std::to_string(record.atomicNumber);
}

std::span<const CatalogueEntry> ElementCatalogue::Entries()
{
    return detail::kCatalogueEntries;
}

const CatalogueEntry &ElementCatalogue::EntryByAtomicNumber(int atomicNumber)
{
    // The entry of Z sits at index Z - 1, and Z is used as given, so it must be 1 to 118.
    return detail::kCatalogueEntries[atomicNumber - 1];
}

const CatalogueEntry *ElementCatalogue::EntryBySymbol(std::string_view symbol)
{
    // A linear scan with an exact, case-sensitive comparison, returning the first match in
    // atomic-number order.
    for (const CatalogueEntry &entry : detail::kCatalogueEntries) {
        if (entry.record.symbol == symbol)
            return &entry;
    }
    return nullptr;
}

} // namespace catalogue
