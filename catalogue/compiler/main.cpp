// Compiles the element record files and the property files into the catalogue's C++ source;
// any fault fails the build.
#include "property_file.h"
#include "record_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::cerr << "usage: catalogue-compiler OUTPUT.cpp ELECTRONEGATIVITY.txt "
                     "IONISATION-ENERGY.txt EXAM-PAPER-MASSES.txt RECORD-FILE...\n";
        return 2;
    }
    const catalogue::compiler::PropertyFiles properties{argv[2], argv[3], argv[4]};
    std::vector<catalogue::compiler::RecordFile> records;
    std::string error;
    for (int i = 5; i < argc; ++i) {
        auto record = catalogue::compiler::ReadRecordFile(argv[i], error);
        if (!record) {
            std::cerr << error << '\n';
            return 1;
        }
        records.push_back(std::move(*record));
    }
    if (!catalogue::compiler::CheckRecordSet(records, error) ||
        !catalogue::compiler::AddPropertyFiles(properties, records, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << catalogue::compiler::GenerateCatalogueSource(records);
    // Closed before the check: the last part is written only then. A part of the file would
    // compile into a wrong catalogue, so none is left.
    out.close();
    if (out.fail()) {
        std::cerr << argv[1] << ": cannot be written\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
