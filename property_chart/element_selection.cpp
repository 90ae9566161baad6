/*
 * Turns an ElementSelection into atomic numbers and into the phrase a chart title uses, and lists
 * the group names. AtomicNumbers walks the catalogue entries in order and keeps those that match
 * the kind.
 */
#include "property_chart/element_selection.h"

#include "catalogue/catalogue.h"

namespace property_chart {

namespace {

// Groups are compared as the record's stored text, so the selection's `group` must be spelled
// exactly as the records spell it.
QString GroupOf(const catalogue::ElementRecord &record)
{
    return QString::fromUtf8(record.StoredValue(catalogue::Field::Group));
}

} // namespace

std::vector<int> ElementSelection::AtomicNumbers() const
{
    std::vector<int> numbers;
    for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
        const int z = entry.record.atomicNumber;
        bool selected = true;
        switch (kind) {
        case Kind::All:
            break;
        case Kind::Period:
            selected = entry.position.period == period;
            break;
        case Kind::Group:
            selected = GroupOf(entry.record) == group;
            break;
        case Kind::Range:
            // Both ends are included; when first is above last nothing is selected.
            selected = z >= first && z <= last;
            break;
        }
        if (selected)
            numbers.push_back(z);
    }
    return numbers;
}

QString ElementSelection::Description() const
{
    switch (kind) {
    case Kind::All:
        break;
    case Kind::Period:
        return QStringLiteral("第 %1 周期").arg(period);
    case Kind::Group:
        return QStringLiteral("%1 族").arg(group);
    case Kind::Range:
        return QStringLiteral("原子序数 %1～%2").arg(first).arg(last);
    }
    // Kind::All breaks out of the switch and lands here.
    return QStringLiteral("全部元素");
}

QStringList GroupNames()
{
    QStringList names;
    // Columns that share a name add it only once, at the first such column, so the list can be
    // shorter than 18.
    for (int column = 1; column <= 18; ++column) {
        const QString name = QString::fromUtf8(catalogue::GroupName(column));
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace property_chart
