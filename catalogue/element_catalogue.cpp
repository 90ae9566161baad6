#include "catalogue/element_catalogue.h"

#include "catalogue/catalogue_data_p.h"

namespace catalogue {

std::string TileCaption(const ElementRecord &record)
{
    std::string caption;
    if (!record.chineseName.empty())
        caption = std::string(record.chineseName) + ' ';
    return caption + std::string(record.symbol) + ' ' + std::to_string(record.atomicNumber);
}

std::span<const CatalogueEntry> ElementCatalogue::Entries()
{
    return detail::kCatalogueEntries;
}

const CatalogueEntry &ElementCatalogue::EntryByAtomicNumber(int atomicNumber)
{
    return detail::kCatalogueEntries[atomicNumber - 1];
}

} // namespace catalogue
