#pragma once

#include "catalogue/element_catalogue.h"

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
};

/// Reads and checks one record file. On a fault returns nothing and sets `error` to
/// "path:line: what is wrong".
std::optional<RecordFile> ReadRecordFile(const std::string &path, std::string &error);

/// Checks the set as a whole: one record for each Z of the catalogue, in order, unique symbols.
bool CheckRecordSet(const std::vector<RecordFile> &records, std::string &error);

/// The C++ source that defines the catalogue's entries.
std::string GenerateCatalogueSource(const std::vector<RecordFile> &records);

} // namespace catalogue::compiler
