#include "record_file.h"

#include "catalogue/detail_text.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace catalogue::compiler {

namespace {

// Well-formed UTF-8 only: no overlong form, no surrogate, nothing above U+10FFFF. Anything else
// would reach the program as U+FFFD.
bool IsValidUtf8(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        // The bytes that may follow the lead: the first of them in a narrower range for the
        // leads where the wider one would give an overlong form, a surrogate or too large a code.
        int length = 0;
        unsigned char secondFrom = 0x80;
        unsigned char secondTo = 0xbf;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            secondFrom = lead == 0xe0 ? 0xa0 : 0x80;
            secondTo = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            secondFrom = lead == 0xf0 ? 0x90 : 0x80;
            secondTo = lead == 0xf4 ? 0x8f : 0xbf;
        }
        if (length == 0 || i + length > text.size())
            return false;
        if (length > 1 && (byte(i + 1) < secondFrom || byte(i + 1) > secondTo))
            return false;
        for (int k = 2; k < length; ++k) {
            if ((byte(i + k) >> 6) != 2)
                return false;
        }
        i += length;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) >> 6) != 2;
    return count;
}

std::optional<ElementCategory> CategoryFromIdentifier(std::string_view identifier)
{
    for (const CategoryInfo &info : kCategories) {
        if (info.identifier == identifier)
            return info.category;
    }
    return std::nullopt;
}

// One syllable in lower case with its tone written as a mark over a vowel: "tiě", "lǚ", "ā".
bool IsPinyinSyllable(std::string_view text)
{
    // Every vowel with a mark, and ü, is two bytes in UTF-8.
    static const std::set<std::string, std::less<>> kMarkedVowels = {
        "ā", "á", "ǎ", "à", "ē", "é", "ě", "è", "ī", "í", "ǐ", "ì",
        "ō", "ó", "ǒ", "ò", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ"};
    int marks = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= 'a' && text[i] <= 'z') {
            ++i;
            continue;
        }
        const std::string_view vowel = text.substr(i, 2);
        if (kMarkedVowels.contains(vowel))
            ++marks;
        else if (vowel != "ü")
            return false;
        i += 2;
    }
    return marks == 1;
}

bool IsSymbol(std::string_view symbol)
{
    if (symbol.empty() || symbol.size() > 3 || symbol[0] < 'A' || symbol[0] > 'Z')
        return false;
    for (const char c : symbol.substr(1)) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

// A value stands between the first and the last bar of its line.
bool SplitBarredValue(std::string_view text, std::string_view &before, std::string &value)
{
    const auto open = text.find('|');
    const auto close = text.rfind('|');
    if (open == std::string_view::npos || close == open || close != text.size() - 1)
        return false;
    before = text.substr(0, open);
    value = std::string(text.substr(open + 1, close - open - 1));
    return true;
}

// The fields that give a property's number.
constexpr std::array<std::pair<Field, Property>, 6> kNumericFields = {{
    {Field::RelativeAtomicMass, Property::RelativeAtomicMass},
    {Field::Density, Property::Density},
    {Field::MeltingPoint, Property::MeltingPoint},
    {Field::BoilingPoint, Property::BoilingPoint},
    {Field::AtomicRadius, Property::AtomicRadius},
    {Field::DiscoveryYearAndPlace, Property::DiscoveryYear},
}};

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<RecordFile> ReadRecordFile(const std::string &path, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    RecordFile record;
    record.path = path;
    std::map<std::string, std::string, std::less<>> header;
    int lineNumber = 0;
    int lastField = 0;
    bool lastFieldStored = false;
    std::array<int, kFieldCount> fieldLines{};
    auto fail = [&](const std::string &what) {
        error = path + ':' + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };

    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!IsValidUtf8(line))
            return fail("not UTF-8");
        if (!line.empty() && line.back() == '\r')
            return fail("lines end with LF alone; CR LF is written by the compiler");
        if (line.empty() || line[0] == '#')
            continue;

        std::string_view rest = line;
        const auto firstNonSpace = rest.find_first_not_of(' ');
        if (firstNonSpace != std::string_view::npos && rest[firstNonSpace] == '|') {
            std::string_view before;
            std::string value;
            if (!SplitBarredValue(rest, before, value))
                return fail("a continuation line is a value between bars");
            if (lastField == 0 || !lastFieldStored)
                return fail("a continuation line follows a stored field");
            if (value.empty())
                return fail("a value holds no empty line");
            record.values[lastField - 1] += std::string(kLineBreak) + value;
            continue;
        }
        if (rest[0] >= 'a' && rest[0] <= 'z') {
            const auto colon = rest.find(": ");
            const auto bareColon = rest.find(':');
            if (bareColon == std::string_view::npos || lastField != 0)
                return fail("a header line (\"key: value\") before the fields");
            const std::string key(rest.substr(0, bareColon));
            const std::string value(colon == std::string_view::npos ? "" : rest.substr(colon + 2));
            if (!header.emplace(key, value).second)
                return fail("header \"" + key + "\" given twice");
            continue;
        }

        // A field line: its number, its label and, for a stored field, its value.
        std::string_view head = rest;
        std::string value;
        const bool hasValue = rest.find('|') != std::string_view::npos;
        if (hasValue && !SplitBarredValue(rest, head, value))
            return fail("a value stands between two bars that close the line");
        head = TrimRight(head);
        std::istringstream fieldHead{std::string(head)};
        int number = 0;
        std::string label;
        std::string extra;
        if (!(fieldHead >> number >> label) || (fieldHead >> extra))
            return fail("a field line is \"number label\" or \"number label |value|\"");
        if (number < 1 || number > kFieldCount)
            return fail("field number out of 1 to 32");
        if (number <= lastField)
            return fail("fields stand in ascending order, each once");
        const auto field = static_cast<Field>(number);
        if (header.count("highest-oxide-label") == 0)
            return fail("the header comes before the fields");
        const auto oxideLabel = header.at("highest-oxide-label") == "short"
                                    ? HighestOxideLabel::Short
                                    : HighestOxideLabel::Full;
        if (label != FieldLabel(field, oxideLabel))
            return fail("field " + std::to_string(number) + " is labelled \"" +
                        std::string(FieldLabel(field, oxideLabel)) + "\"");
        if (IsDerived(field) && hasValue)
            return fail("field " + std::to_string(number) + " is computed and stores no value");
        if (!IsDerived(field) && !hasValue)
            return fail("field " + std::to_string(number) + " needs a value between bars");
        lastField = number;
        lastFieldStored = !IsDerived(field);
        record.present[number - 1] = true;
        record.values[number - 1] = value;
        fieldLines[number - 1] = lineNumber;
    }

    lineNumber = 0;
    for (const char *key : {"atomic-number", "symbol", "chinese-name", "pinyin", "category",
                            "radioactive", "highest-oxide-label"}) {
        if (header.count(key) == 0)
            return fail(std::string("header \"") + key + "\" missing");
    }
    if (header.size() != 7 + header.count("mass-number"))
        return fail("unknown header line");
    const std::string &z = header.at("atomic-number");
    if (z.empty() || z.size() > 3 || z.find_first_not_of("0123456789") != std::string::npos)
        return fail("atomic-number is 1 to " + std::to_string(ElementCatalogue::kLastAtomicNumber));
    record.atomicNumber = std::stoi(z);
    if (record.atomicNumber < 1 || record.atomicNumber > ElementCatalogue::kLastAtomicNumber)
        return fail("atomic-number is 1 to " + std::to_string(ElementCatalogue::kLastAtomicNumber));
    record.symbol = header.at("symbol");
    if (!IsSymbol(record.symbol))
        return fail("symbol is 1 to 3 letters, the first upper case");
    record.chineseName = header.at("chinese-name");
    if (const std::size_t characters = CodePointCount(record.chineseName);
        characters < 1 || characters > 2)
        return fail("chinese-name has one or two characters");
    record.pinyin = header.at("pinyin");
    if (!IsPinyinSyllable(record.pinyin))
        return fail("pinyin is one syllable with its tone mark");
    const auto category = CategoryFromIdentifier(header.at("category"));
    if (!category)
        return fail("unknown category \"" + header.at("category") + "\"");
    record.category = *category;
    const std::string &radioactive = header.at("radioactive");
    if (radioactive != "yes" && radioactive != "no")
        return fail("radioactive is yes or no");
    record.radioactive = radioactive == "yes";
    const std::string &oxide = header.at("highest-oxide-label");
    if (oxide != "short" && oxide != "full")
        return fail("highest-oxide-label is short or full");
    record.highestOxideLabel =
        oxide == "short" ? HighestOxideLabel::Short : HighestOxideLabel::Full;

    // The molar mass follows from the relative atomic mass; a record that shows no line for
    // it keeps the mass number alone.
    const bool showsMass = record.present[static_cast<int>(Field::RelativeAtomicMass) - 1];
    if (const auto massNumber = header.find("mass-number"); massNumber != header.end()) {
        const std::string &digits = massNumber->second;
        if (showsMass)
            return fail("mass-number is only for a record without field 5");
        if (digits.empty() || digits.size() > 3 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return fail("mass-number is a whole number");
        record.values[static_cast<int>(Field::RelativeAtomicMass) - 1] = '[' + digits + ']';
    } else if (!showsMass && record.present[static_cast<int>(Field::MolarMass) - 1]) {
        return fail("field 13 needs field 5 or a mass-number");
    }

    for (const auto &[field, property] : kNumericFields) {
        const int index = static_cast<int>(field) - 1;
        if (!record.present[index] && record.values[index].empty())
            continue; // a mass number alone stands in field 5's value
        std::string fault;
        record.numbers[static_cast<std::size_t>(property)] =
            FieldNumber(field, record.values[index], fault);
        if (!fault.empty()) {
            lineNumber = fieldLines[index];
            return fail("field " + std::to_string(index + 1) + ": " + fault);
        }
    }
    const auto &boiling = record.numbers[static_cast<std::size_t>(Property::BoilingPoint)];
    record.gas = boiling && boiling->digits.front() == '-';
    return record;
}

bool CheckRecordSet(const std::vector<RecordFile> &records, std::string &error)
{
    if (records.size() != static_cast<std::size_t>(ElementCatalogue::kSize)) {
        error = "the catalogue has " + std::to_string(records.size()) + " records, not " +
                std::to_string(ElementCatalogue::kSize);
        return false;
    }
    std::set<std::string> symbols;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const RecordFile &record = records[i];
        if (record.atomicNumber != static_cast<int>(i) + 1) {
            error = record.path + ": expected the record of element " + std::to_string(i + 1);
            return false;
        }
        if (!symbols.insert(record.symbol).second) {
            error = record.path + ": symbol " + record.symbol + " used twice";
            return false;
        }
        if (!record.numbers[static_cast<std::size_t>(Property::RelativeAtomicMass)]) {
            error = record.path + ": no mass; field 5 or a mass-number gives it";
            return false;
        }
    }
    return true;
}

namespace {

std::string CppLiteral(std::string_view text)
{
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c == '\r') {
            literal += "\\r";
        } else if (c == '\n') {
            literal += "\\n";
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Three octal digits always end the escape, whatever character follows.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"sv";
}

std::string_view NoteIdentifier(ValueNote note)
{
    switch (note) {
    case ValueNote::None:
        break;
    case ValueNote::MassNumber:
        return "MassNumber";
    case ValueNote::Sublimation:
        return "Sublimation";
    case ValueNote::UnderPressure:
        return "UnderPressure";
    case ValueNote::Estimate:
        return "Estimate";
    }
    return "None";
}

} // namespace

std::string GenerateCatalogueSource(const std::vector<RecordFile> &records)
{
    std::string out;
    out += "// Generated by catalogue-compiler from catalogue/elements/*.txt and "
           "catalogue/properties/*.txt. Do not edit.\n";
    out += "#include \"catalogue/catalogue_data_p.h\"\n\n";
    out += "using namespace std::string_view_literals;\n\n";
    out += "namespace catalogue::detail {\n\n";
    out += "const std::array<CatalogueEntry, ElementCatalogue::kSize> kCatalogueEntries = {{\n";
    for (const RecordFile &record : records) {
        std::uint32_t mask = 0;
        for (int i = 0; i < kFieldCount; ++i)
            mask |= record.present[i] ? (1u << i) : 0u;
        out += "    {{.atomicNumber = " + std::to_string(record.atomicNumber) +
               ", .symbol = " + CppLiteral(record.symbol) +
               ", .chineseName = " + CppLiteral(record.chineseName) +
               ", .pinyin = " + CppLiteral(record.pinyin) +
               ", .radioactive = " + (record.radioactive ? "true" : "false") +
               ", .gas = " + (record.gas ? "true" : "false") +
               ", .highestOxideLabel = HighestOxideLabel::" +
               (record.highestOxideLabel == HighestOxideLabel::Short ? "Short" : "Full") +
               ", .presentFields = " + std::to_string(mask) + "u, .storedValues = {{";
        for (int i = 0; i < kFieldCount; ++i) {
            out += i == 0 ? "" : ", ";
            out += CppLiteral(record.values[i]);
        }
        out += "}}},\n     PositionByAtomicNumber(" + std::to_string(record.atomicNumber) +
               "), ElementCategory::" + std::string(CategoryIdentifier(record.category)) + "},\n";
    }
    out += "}};\n\n";
    out += "const std::array<ElementNumbers, ElementCatalogue::kSize> kElementNumbers = {{\n";
    for (const RecordFile &record : records) {
        out += "    {{{";
        for (std::size_t i = 0; i < record.numbers.size(); ++i) {
            out += i == 0 ? "" : ", ";
            const auto &number = record.numbers[i];
            if (!number) {
                out += "std::nullopt";
                continue;
            }
            const auto point = number->digits.find('.');
            const std::size_t decimals =
                point == std::string::npos ? 0 : number->digits.size() - point - 1;
            out += "PropertyValue{" + number->digits +
                   ", ValueNote::" + std::string(NoteIdentifier(number->note)) + ", " +
                   std::to_string(decimals) + "}";
        }
        out += "}}, " + record.examPaperMass + "}, // " + record.symbol + "\n";
    }
    out += "}};\n\n} // namespace catalogue::detail\n";
    return out;
}

} // namespace catalogue::compiler
