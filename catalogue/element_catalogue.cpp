#include "catalogue/element_catalogue.h"

#include "catalogue/catalogue_data_p.h"

namespace catalogue {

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
    return detail::kCatalogueEntries[atomicNumber - 1];
}

const CatalogueEntry *ElementCatalogue::EntryBySymbol(std::string_view symbol)
{
    for (const CatalogueEntry &entry : detail::kCatalogueEntries) {
        if (entry.record.symbol == symbol)
            return &entry;
    }
    return nullptr;
}

} // namespace catalogue
