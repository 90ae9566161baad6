#pragma once

#include "chemical_formula/formula.h"

namespace chemical_formula {

/// Which relative atomic masses a sum takes.
enum class MassTable {
    Standard,  ///< the catalogue's four-figure atomic weights (mass numbers where none)
    ExamPaper, ///< the whole numbers exam papers print, Cl 35.5
};

/// The relative atomic mass of element Z in that table.
double AtomicMass(int atomicNumber, MassTable table);

/// The relative molecular mass of the formula: each element's count times its mass, summed.
double MolecularMass(const Formula &formula, MassTable table);

} // namespace chemical_formula
