#include "chemical_formula/formula_mass.h"

#include "catalogue/numeric_properties.h"

namespace chemical_formula {

double AtomicMass(int atomicNumber, MassTable table)
{
    if (table == MassTable::ExamPaper)
        return catalogue::ExamPaperMass(atomicNumber);
    // Every element has a mass, a mass number at least; the compiler makes sure.
    return catalogue::ValueOf(atomicNumber, catalogue::Property::RelativeAtomicMass)->value;
}

double MolecularMass(const Formula &formula, MassTable table)
{
    double mass = 0;
    for (const ElementCount &element : formula.elements)
        mass += static_cast<double>(element.count) * AtomicMass(element.atomicNumber, table);
    return mass;
}

} // namespace chemical_formula
