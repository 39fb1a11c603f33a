/*
 * Picks samples by rank and times repeatable work with Google Benchmark. steadySecondsOf()
 * registers each work as a benchmark, runs them interleaved and takes their medians from
 * MedianReporter, in the order the works were given.
 */
#include "Measuring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int rounds = 25;
constexpr int runsInARound = 10;

/// Keeps the medians, by the order in which the benchmarks were registered.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    explicit MedianReporter(std::size_t count) : m_medians(count) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single repetitions and other aggregates are reported here as well. The time is per
            // iteration, in the unit set at registration.
            if (run.aggregate_name == "median")
                m_medians.at(run.family_index) = run.GetAdjustedRealTime();
        }
    }

    Samples m_medians;
};

} // namespace

void require(bool holds, const std::string& problem) {
    if (!holds)
        throw std::runtime_error(problem);
}

double percentile(Samples samples, double fraction) {
    require(!samples.empty(), "there are no samples");
    // The rank is rounded to a whole sample, with no interpolation: of 600 samples, 0.99 picks
    // index 593, and of 4, the median is index 2, the upper of the middle two. Sorting disturbs
    // only this function's own copy.
    const auto wanted = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, wanted);
    return *wanted;
}

double median(Samples samples) {
    return percentile(std::move(samples), 0.5);
}

Samples steadySecondsOf(const std::vector<std::function<void()>>& works) {
    static char program[] = "carrom_bench", mixed[] = "--benchmark_enable_random_interleaving=true";
    char* arguments[] = {program, mixed};
    int argumentCount = std::ssize(arguments);
    benchmark::Initialize(&argumentCount, arguments);

    for (const auto& work : works) {
        // The reference points into `works`, which outlives the run below.
        const auto round = [&work](benchmark::State& state) {
            for ([[maybe_unused]] auto run : state)
                work();
        };
        benchmark::RegisterBenchmark("work", round)
            ->Iterations(runsInARound)
            ->Repetitions(rounds)
            ->Unit(benchmark::kSecond);
    }
    MedianReporter reporter(works.size());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry is global. Emptying it lets the next call count its families from 0 again, as
    // the reporter's indices require.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.m_medians;
}
