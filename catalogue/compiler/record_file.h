#pragma once

#include "catalogue/element_catalogue.h"
#include "value_number.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace catalogue::compiler {

/// One record file as read, before the whole set is checked.
struct RecordFile
{
    std::string path;
    int atomicNumber = 0;
    std::string symbol;
    std::string chineseName;
    std::string pinyin;
    ElementCategory category = ElementCategory::Nonmetal;
    bool radioactive = false;
    HighestOxideLabel highestOxideLabel = HighestOxideLabel::Full;
    std::array<bool, kFieldCount> present{};
    std::array<std::string, kFieldCount> values{}; ///< stored values, lines joined by CR LF
    /// The numbers of the properties, indexed by Property: those of the record's fields from
    /// its file, the others added from the files of properties/.
    std::array<std::optional<NumberText>, kPropertyCount> numbers{};
    bool gas = false;          ///< boiling point below 0 ℃
    std::string examPaperMass; ///< digits, added from properties/
};

/// Reads and checks one record file. On a fault returns nothing and sets `error` to
/// "path:line: what is wrong".
std::optional<RecordFile> ReadRecordFile(const std::string &path, std::string &error);

/// Checks the set as a whole: one record for each Z of the catalogue, in order, unique symbols,
/// each with a relative atomic mass.
bool CheckRecordSet(const std::vector<RecordFile> &records, std::string &error);

/// The C++ source that defines the catalogue's entries and their numbers.
std::string GenerateCatalogueSource(const std::vector<RecordFile> &records);

} // namespace catalogue::compiler
