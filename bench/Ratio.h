#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace quillix::bench {

template <typename Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs our code and its reference in turn and reports `ratio`, our best time over the reference's
// best. Each callable returns the seconds that count (see SecondsOf), so it can set up unmeasured.
template <typename Ours, typename Reference>
void ReportRatio(benchmark::State& state, Ours&& ours, Reference&& reference) {
    double bestOurs = std::numeric_limits<double>::max();
    double bestReference = bestOurs;
    for ([[maybe_unused]] auto round : state) {
        const double seconds = ours();
        state.SetIterationTime(seconds);
        bestOurs = std::min(bestOurs, seconds);
        bestReference = std::min(bestReference, reference());
    }
    state.counters["ratio"] = bestOurs / bestReference;
}

}  // namespace quillix::bench

// Registers a function that calls ReportRatio, for a fixed number of rounds.
#define RATIO_BENCHMARK(function, rounds) \
    BENCHMARK(function)->Iterations(rounds)->UseManualTime()->Unit(benchmark::kMillisecond)
