#pragma once

#include <algorithm>
#include <vector>

namespace bench {

/// The median, minimum and maximum of a series of runs.
struct Spread
{
    double median = 0;
    double minimum = 0;
    double maximum = 0;
};

inline Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace bench
