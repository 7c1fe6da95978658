/*
 * Counts each thread's heap allocations by replacing the global allocation functions, and reports
 * those made during a benchmark's loop. A counter notes the running total when constructed and
 * subtracts it when destroyed, so it has to be declared after the setup and just before the loop.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

// Never reset: a counter works with the difference from its start.
thread_local std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

// Under callgrind, the loop's instructions are also counted alone, in a dump named after its number of iterations.
AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), before(allocations) {
    CALLGRIND_ZERO_STATS;
}

AllocationCounter::~AllocationCounter() {
    [[maybe_unused]] const std::string iterations = std::to_string(state.iterations()) + " iterations";
    CALLGRIND_DUMP_STATS_AT(iterations.c_str());
    const auto count = static_cast<double>(allocations - before);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
