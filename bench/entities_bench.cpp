/*
 * Measures three costs of the entity world: walking a filter, changing the components of one
 * entity, and running a frame of the whole game. Setup stays ahead of the loops, and where
 * allocations are counted, the counter is made last so that setup is left out.
 */
#include "allocations.h"
#include "core/components.h"
#include "drive/driver.h"

namespace {

constexpr int entityCount = 2000;

void Populate(EntityWorld& world) {
    for (int index = 0; index < entityCount; ++index) {
        const EntityHandle entity = world.CreateEntity();
        entity.Set(AmountComponent{1});
        entity.Set(AmountIntComponent{index});
    }
}

void WalkTwoComponentFilter(benchmark::State& state) {
    EntityWorld world;
    Populate(world);
    const EntityFilter<AmountComponent, AmountIntComponent> filter(world);
    const AllocationCounter counter(state);
    for (auto _ : state) {
        for (auto [entity, total, step] : filter) total.value += step.value;
        benchmark::ClobberMemory();
    }
    using benchmark::Counter;
    // Entities per second, inverted, is the time for one entity: an iteration of 4 microseconds
    // over 2000 entities shows as 2 nanoseconds.
    state.counters["per entity"] = Counter(entityCount, Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(WalkTwoComponentFilter);

void AddAndRemoveWatchedTag(benchmark::State& state) {
    EntityWorld world;
    Populate(world);
    // Not read below; while it lives, each Set completes the pair that it filters for and each
    // Remove breaks it.
    const EntityFilter<AmountComponent, ActivateEvent> watcher(world);
    const std::vector<EntityHandle> entities = world.Entities();
    std::size_t next = 0;
    for (auto _ : state) {
        entities[next].Set<ActivateEvent>();
        entities[next].Remove<ActivateEvent>();
        if (++next == entities.size()) next = 0;
    }
}
BENCHMARK(AddAndRemoveWatchedTag);

/// A frame of both worlds of a new game. No time passes in it, so no timer comes due.
void SteadyFrame(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.Run(1);
    Engine& engine = driver.GetGame().engine;
    const AllocationCounter counter(state);
    for (auto _ : state) engine.Frame(0);
}
BENCHMARK(SteadyFrame);

}  // namespace
