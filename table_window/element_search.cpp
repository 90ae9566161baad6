#include "table_window/element_search.h"

#include "catalogue/element_catalogue.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace table_window {

namespace {

// Lower case without tone marks, ü written v: the form in which text is typed. Decomposed,
// a tone mark is a character of its own, and so is the diaeresis of ü.
QString Folded(QStringView text)
{
    QString folded;
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    for (const QChar c : decomposed) {
        if (c == QChar(0x0308) && folded.endsWith(QLatin1Char('u')))
            folded.back() = QLatin1Char('v');
        else if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toLower();
    }
    return folded;
}

QString Folded(std::string_view utf8)
{
    return Folded(QString::fromUtf8(utf8));
}

// What an element can be found by, each folded.
struct SearchKeys
{
    int atomicNumber;
    QString symbol;
    QString number;
    QString chineseName;
    QString pinyin;
    QString englishName;
};

const std::vector<SearchKeys> &AllKeys()
{
    static const std::vector<SearchKeys> keys = [] {
        std::vector<SearchKeys> keys;
        for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
            const catalogue::ElementRecord &record = entry.record;
            const bool named = record.Has(catalogue::Field::EnglishName);
            keys.push_back(
                {record.atomicNumber, Folded(record.symbol), QString::number(record.atomicNumber),
                 Folded(record.chineseName), Folded(record.pinyin),
                 named ? Folded(record.StoredValue(catalogue::Field::EnglishName)) : QString()});
        }
        return keys;
    }();
    return keys;
}

// The elements `typed` finds, in the order they are offered: the element whose symbol, number
// or Chinese name it is, then those whose names begin with it. A symbol is matched as typed, in
// any case: "lǚ" is a reading, never the symbol Lv.
std::vector<int> ElementsFound(const QString &typed, const QString &lowerCase)
{
    std::vector<int> found;
    int exact = 0;
    for (const SearchKeys &keys : AllKeys()) {
        if (lowerCase == keys.symbol || typed == keys.number || typed == keys.chineseName)
            exact = keys.atomicNumber;
        else if (keys.chineseName.startsWith(typed) || keys.pinyin.startsWith(typed) ||
                 keys.englishName.startsWith(typed))
            found.push_back(keys.atomicNumber);
    }
    if (exact != 0)
        found.insert(found.begin(), exact);
    return found;
}

std::vector<int> ElementsFound(QStringView typed)
{
    const QString folded = Folded(typed);
    if (folded.isEmpty())
        return {};
    return ElementsFound(folded, typed.toString().toLower());
}

} // namespace

int FindElement(QStringView typed, int after)
{
    const std::vector<int> found = ElementsFound(typed);
    if (found.empty())
        return 0;
    const auto current = std::find(found.begin(), found.end(), after);
    if (current == found.end() || current + 1 == found.end())
        return found.front();
    return *(current + 1);
}

int CountFound(QStringView typed)
{
    return int(ElementsFound(typed).size());
}

} // namespace table_window
