#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// Reports, when it ends, how many heap allocations each iteration made on this thread since it was constructed. Under
/// callgrind, it also dumps the instructions of that span.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::size_t before;
};
