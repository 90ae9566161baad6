#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace property_chart {

/// Which elements a chart covers.
struct ElementSelection
{
    enum class Kind { All, Period, Group, Range };

    Kind kind = Kind::All;
    int period = 1; ///< 1 to 7, for Kind::Period (the series rows belong to periods 6 and 7)
    QString group;  ///< as the records write it ("IA", "VIII", "0"), for Kind::Group
    int first = 1;  ///< for Kind::Range, both ends included
    int last = 118;

    /// The atomic numbers selected, rising.
    std::vector<int> AtomicNumbers() const;
    /// How the chart's title names it: "全部元素", "第 3 周期", "IA 族", "原子序数 1～20".
    QString Description() const;
};

/// The groups as the records write them, in the order of the table's columns.
QStringList GroupNames();

} // namespace property_chart
