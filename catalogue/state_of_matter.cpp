#include "catalogue/state_of_matter.h"

namespace catalogue {

namespace {

// A point that decides the state: known, and not only an estimate.
std::optional<PropertyValue> Reliable(const std::optional<PropertyValue> &value)
{
    if (!value || value->note == ValueNote::Estimate)
        return std::nullopt;
    return value;
}

} // namespace

StateOfMatter StateAt(int atomicNumber, double celsius)
{
    return StateFromPoints(ValueOf(atomicNumber, Property::MeltingPoint),
                           ValueOf(atomicNumber, Property::BoilingPoint), celsius);
}

StateOfMatter StateFromPoints(const std::optional<PropertyValue> &meltingPoint,
                              const std::optional<PropertyValue> &boilingPoint, double celsius)
{
    const auto boiling = Reliable(boilingPoint);
    const auto melting = Reliable(meltingPoint);
    if (boiling && boiling->note == ValueNote::Sublimation)
        return celsius <= boiling->value ? StateOfMatter::Solid : StateOfMatter::Gas;
    if (boiling && celsius > boiling->value)
        return StateOfMatter::Gas;
    if (melting && melting->note != ValueNote::UnderPressure && celsius <= melting->value)
        return StateOfMatter::Solid;
    if (!boiling)
        return StateOfMatter::Unknown; // above the melting point, or with no melting point
    // Between the points; a melting point under pressure means it never freezes at normal pressure.
    return melting ? StateOfMatter::Liquid : StateOfMatter::Unknown;
}

std::string_view StateName(StateOfMatter state)
{
    switch (state) {
    case StateOfMatter::Solid:
        return "固态";
    case StateOfMatter::Liquid:
        return "液态";
    case StateOfMatter::Gas:
        return "气态";
    case StateOfMatter::Unknown:
        break;
    }
    return "未知";
}

} // namespace catalogue
