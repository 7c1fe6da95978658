/*
 * Runs systems in the order in which they were appended. `Init` resolves the injections, then
 * initialises the systems that ask for it; `Run` needs that done and walks `steps`, picked out
 * beforehand so that a pass does no casting. Both compare the world's count of empty entities
 * after each system and fail with its name if the count has risen.
 */
#include "engine/ecs/pipeline.h"

namespace {

class OneFrameRemovalSystem final : public IRunSystem, private Injection {
public:
    explicit OneFrameRemovalSystem(const ComponentType& type) : type(type) { Request(*this); }

    void Run() override {
        if (!carriers->Empty()) RemoveAll();
    }

private:
    void Resolve(EntityWorld& world, const Services&) override { carriers = &world.FindOrCreateFilter(type); }

    // Out of line, so that the usual case of nothing to remove costs only the test.
    [[gnu::noinline]] void RemoveAll() {
        // Goes backwards because a removal can take the entity out of the filter at once: going
        // forwards, removing 0 would move 1 into its place and skip it.
        for (int index = carriers->EntityCount(); index-- > 0;) carriers->Entity(index).Remove(type);
    }

    const ComponentType& type;
    Filter* carriers = nullptr;
};

}  // namespace

void System::ResolveInjections(EntityWorld& ownWorld, const Services& services) {
    world = &ownWorld;
    for (Injection* injection : injections) injection->Resolve(ownWorld, services);
}

SystemsPipeline::SystemsPipeline(EntityWorld& world, std::string name, const Services* outerServices)
    : world(world), name(std::move(name)), services(outerServices) {}

void SystemsPipeline::Append(std::unique_ptr<System> system, std::string_view systemName) {
    Require(!initialised, "Cannot append {} to \"{}\" after its initialisation", systemName, name);
    // A plain pointer to what `entries` owns; moving the `unique_ptr` below leaves the object
    // where it is.
    if (auto* runSystem = dynamic_cast<IRunSystem*>(system.get())) steps.push_back({runSystem, systemName});
    entries.push_back({std::move(system), systemName});
}

void SystemsPipeline::RegisterOneFrame(const ComponentType& type) {
    Append(std::make_unique<OneFrameRemovalSystem>(type), type.name);
}

void SystemsPipeline::ResolveInjections() {
    for (; resolved < entries.size(); ++resolved) entries[resolved].system->ResolveInjections(world, services);
}

void SystemsPipeline::Init() {
    Require(!initialised, "\"{}\" is already initialised", name);
    ResolveInjections();
    // Set before the loop, so that a system calling `Append` from its `Init` is refused and
    // `entries` cannot grow under the loop.
    initialised = true;
    // Entities that were already empty are not held against a system: with 2 beforehand, a third
    // fails.
    const int emptyBefore = world.EmptyEntityCount();
    for (const Entry& entry : entries) {
        if (auto* system = dynamic_cast<IInitSystem*>(entry.system.get())) system->Init();
        if (world.EmptyEntityCount() > emptyBefore) FailEmptyEntity(entry.name, "Init");
    }
}

void SystemsPipeline::Run() {
    Require(initialised, "\"{}\" has not been initialised", name);
    const EntityWorld& checked = world;
    const int emptyBefore = checked.EmptyEntityCount();
    for (const Step& step : steps) {
        step.system->Run();
        if (checked.EmptyEntityCount() > emptyBefore) [[unlikely]]
            FailEmptyEntity(step.name, "Run");
    }
}

void SystemsPipeline::FailEmptyEntity(std::string_view systemName, std::string_view phase) const {
    Fail("{}::{} left an entity without components in \"{}\"", systemName, phase, name);
}
