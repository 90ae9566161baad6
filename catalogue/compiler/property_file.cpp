/*
 * Reads the three property files into values keyed by atomic number and merges them into the
 * records already read. Each line is checked against the record at index Z - 1, so the records
 * must already stand in order of atomic number, which CheckRecordSet ensures in main before this
 * runs. AddPropertyFiles reads all three files before it changes any record, so a fault in any
 * file leaves every record untouched.
 */
#include "property_file.h"

#include "catalogue/detail_text.h"

#include <fstream>
#include <sstream>

namespace catalogue::compiler {

std::optional<std::map<int, NumberText>> ReadPropertyFile(const std::string &path,
                                                          const std::vector<RecordFile> &records,
                                                          std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::map<int, NumberText> values;
    int lineNumber = 0;
    // Sets the message with the current line number; the bare nullopt converts to the empty
    // optional the function returns.
    auto fail = [&](const std::string &what) {
        error = path + ':' + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string z;
        std::string symbol;
        std::string value;
        std::string extra;
        // Exactly three fields: a fourth word on the line, such as a trailing comment, fails it.
        if (!(fields >> z >> symbol >> value) || (fields >> extra))
            return fail("a line is \"atomic-number symbol value\"");
        // At most three digits, so stoi cannot overflow or throw; "007" is read as 7.
        if (z.empty() || z.size() > 3 || z.find_first_not_of("0123456789") != std::string::npos)
            return fail("\"" + z + "\" is not an atomic number");
        const int atomicNumber = std::stoi(z);
        if (atomicNumber < 1 || atomicNumber > static_cast<int>(records.size()))
            return fail("no element " + z);
        if (records[static_cast<std::size_t>(atomicNumber - 1)].symbol != symbol)
            return fail("element " + z + " is " + records[atomicNumber - 1].symbol + ", not " +
                        symbol);
        // The map's last key is the highest number stored so far, so this one test refuses both a
        // repeat (8 after 8) and a fall (6 after 8).
        if (!values.empty() && values.rbegin()->first >= atomicNumber)
            return fail("the lines stand in rising order of atomic number, each once");
        // IsDecimal accepts a leading minus, so negative values are refused here.
        if (!IsDecimal(value) || value.front() == '-')
            return fail("\"" + value + "\" is not a decimal number");
        values[atomicNumber] = NumberText{value, ValueNote::None};
    }
    return values;
}

bool AddPropertyFiles(const PropertyFiles &files, std::vector<RecordFile> &records,
                      std::string &error)
{
    const auto electronegativity = ReadPropertyFile(files.electronegativity, records, error);
    if (!electronegativity)
        return false;
    const auto ionisationEnergy = ReadPropertyFile(files.ionisationEnergy, records, error);
    if (!ionisationEnergy)
        return false;
    const auto examPaperMasses = ReadPropertyFile(files.examPaperMasses, records, error);
    if (!examPaperMasses)
        return false;
    for (RecordFile &record : records) {
        const int z = record.atomicNumber;
        if (const auto found = electronegativity->find(z); found != electronegativity->end())
            record.numbers[static_cast<std::size_t>(Property::Electronegativity)] = found->second;
        if (const auto found = ionisationEnergy->find(z); found != ionisationEnergy->end())
            record.numbers[static_cast<std::size_t>(Property::FirstIonisationEnergy)] =
                found->second;
        // A value in the file overrides the mass derived from the record.
        if (const auto found = examPaperMasses->find(z); found != examPaperMasses->end()) {
            record.examPaperMass = found->second.digits;
        } else {
            // A record holding only field 5's value, which may be a bracketed mass number, is
            // enough for MolarMassText to work from.
            ElementRecord rounding;
            rounding.storedValues[static_cast<int>(Field::RelativeAtomicMass) - 1] =
                record.values[static_cast<int>(Field::RelativeAtomicMass) - 1];
            record.examPaperMass = MolarMassText(rounding);
        }
    }
    return true;
}

} // namespace catalogue::compiler
