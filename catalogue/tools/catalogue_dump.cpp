// Prints the catalogue for review: one element's detail text, or every entry as JSON.
#include "catalogue/catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// A main-grid element is placed by period and column. Any other area is shown as a row name and a
// place in it, and every area other than LanthanideRow is named "ActinideRow".
QJsonObject PositionJson(const catalogue::TablePosition &position)
{
    using Area = catalogue::TablePosition::Area;
    if (position.area == Area::MainGrid)
        return {{"period", position.period}, {"column", position.column}};
    return {{"row", position.area == Area::LanthanideRow ? "LanthanideRow" : "ActinideRow"},
            {"place", position.place}};
}

// Each string is converted from UTF-8; windowCaption is the symbol, as detail windows use it for
// their title.
QJsonObject EntryJson(const catalogue::CatalogueEntry &entry)
{
    const catalogue::ElementRecord &record = entry.record;
    return {
        {"z", record.atomicNumber},
        {"symbol", QString::fromUtf8(record.symbol)},
        {"chineseName", QString::fromUtf8(record.chineseName)},
        {"pinyin", QString::fromUtf8(record.pinyin)},
        {"category", QString::fromUtf8(catalogue::CategoryIdentifier(entry.category))},
        {"position", PositionJson(entry.position)},
        {"radioactive", record.radioactive},
        {"tileCaption", QString::fromUtf8(catalogue::TileCaption(record))},
        {"windowCaption", QString::fromUtf8(record.symbol)},
        {"detailText", QString::fromUtf8(catalogue::BuildDetailText(record))},
    };
}

// Writes the problem and both accepted forms to stderr and returns 2, the exit status main passes
// on for every misuse.
int Usage(const char *problem)
{
    std::fprintf(stderr, "catalogue-dump: %s (usage: catalogue-dump Z | catalogue-dump --json)\n",
                 problem);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return Usage("expects one argument");
    const std::string_view argument = argv[1];
    if (argument == "--json") {
        QJsonArray entries;
        for (const auto &entry : catalogue::ElementCatalogue::Entries())
            entries.append(EntryJson(entry));
        // The indented JSON is written byte for byte, so the UTF-8 Chinese text reaches stdout
        // unchanged.
        const QByteArray json = QJsonDocument(entries).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        return 0;
    }
    int z = 0;
    // from_chars takes an optional minus but no plus or spaces. The end check refuses trailing
    // characters, so "12a" is refused here while "-3" parses and then fails the range check.
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), z);
    if (error != std::errc{} || end != argument.data() + argument.size())
        return Usage("unknown argument");
    // The usage message below spells out 1 to 118, and this assertion stops the build if the last
    // atomic number changes without it.
    static_assert(catalogue::ElementCatalogue::kLastAtomicNumber == 118);
    if (z < catalogue::ElementCatalogue::kFirstAtomicNumber ||
        z > catalogue::ElementCatalogue::kLastAtomicNumber)
        return Usage("the atomic number must be 1 to 118");
    const std::string text =
        catalogue::BuildDetailText(catalogue::ElementCatalogue::EntryByAtomicNumber(z).record);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A newline is added after the detail text.
    std::fputc('\n', stdout);
    return 0;
}
