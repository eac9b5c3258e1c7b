/*
 * Reduces a series of measurements to its median, extremes and count by sorting; an empty series
 * gives all zeros.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The figures printed for one series of measurements.
struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

inline Summary summarize(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // For 1, 2, 4, 9 this gives (2 + 4) / 2 = 3.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back(), n};
}
