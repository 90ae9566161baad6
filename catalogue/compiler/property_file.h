#pragma once

#include "record_file.h"
#include "value_number.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catalogue::compiler {

/// Reads a file of catalogue/properties/: comment lines starting with '#', then one line per
/// element, "atomic-number symbol value", in rising order of atomic number, each symbol that
/// of the record of that number. Returns the values by atomic number; on a fault nothing, with
/// `error` set to "path:line: what is wrong".
std::optional<std::map<int, NumberText>> ReadPropertyFile(const std::string &path,
                                                          const std::vector<RecordFile> &records,
                                                          std::string &error);

/// The files of catalogue/properties/ that the catalogue compiles in.
struct PropertyFiles
{
    std::string electronegativity;
    std::string ionisationEnergy;
    std::string examPaperMasses;
};

/// Reads the property files and adds their values to the records: electronegativity and first
/// ionisation energy, and the exam papers' masses, which are the rounded masses except where
/// the file gives another. On a fault returns false with `error` set.
bool AddPropertyFiles(const PropertyFiles &files, std::vector<RecordFile> &records,
                      std::string &error);

} // namespace catalogue::compiler
