#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// Reports, when it ends, how many heap allocations each iteration made on this thread since it was constructed.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::size_t before;
};
