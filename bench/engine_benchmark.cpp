// Time per run of the Calculate command, and heap allocations per run.
#include "bench/engine_cases.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of the process goes through here, so a run's count is
// the difference across the timed loop.
std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace {

void timeCalculate(benchmark::State& state, const tavrel::bench::EngineCase& engineCase) {
    if (!tavrel::bench::givesItsResult(engineCase)) {
        state.SkipWithError("the run does not give its expected result");
        return;
    }
    const std::size_t before = allocations;
    for (auto _ : state) {
        tavrel::Outcome outcome = tavrel::calculate(engineCase.entries);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& engineCase : tavrel::bench::EngineCases) {
        benchmark::RegisterBenchmark(engineCase.name, timeCalculate, engineCase);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
