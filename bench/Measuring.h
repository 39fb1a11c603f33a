#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using Samples = std::vector<double>;

/// Throws `problem` unless `holds`.
void require(bool holds, const std::string& problem);

/// The sample that this fraction of them does not exceed. Throws when there are none.
double percentile(Samples samples, double fraction);
double median(Samples samples);

/// By the clock on the wall.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// For work that is the same every time: the median seconds of each, over many rounds in mixed order.
Samples steadySecondsOf(const std::vector<std::function<void()>>& works);
