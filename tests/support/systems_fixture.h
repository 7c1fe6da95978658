#pragma once

#include "core/components.h"
#include "support/test_support.h"

/// A few systems on a world of their own, so that no other feature and no preset plays a part.
class SystemsTest : public GameTest {
protected:
    /// Takes the named systems in the order in which the game runs them.
    void Use(std::initializer_list<std::string_view> names) {
        driver.Start();
        pipeline.emplace(world, "TEST", &GetEngine().services);
        const Game& game = driver.GetGame();
        for (const auto* groups : {&game.Region().Groups(), &game.Global().Groups()}) {
            bool found = false;
            for (const auto list : {&SystemGroup::initSystems, &SystemGroup::runSystems,
                                    &SystemGroup::handlerRunSystems, &SystemGroup::handlerSystems}) {
                for (const SystemGroup& group : *groups) found |= AppendNamed(group.*list, names);
            }
            if (found) break;
        }
        pipeline->Init();
        OneFrameComponentsCreator::SetOneFrameComponentsToSystems(eventRemoval);
        eventRemoval.Init();
    }

    /// Runs the systems, and returns whether they left a `Watched` on any entity before the events were removed.
    template <class Watched = StateChangedEvent>
    bool Pass(float seconds = 0, float timeScale = 1) {
        GetEngine().time.unscaledDeltaTime = seconds;
        GetEngine().time.deltaTime = seconds * timeScale;
        pipeline->Run();
        const bool seen = EntityFilter<With<Watched>>(world).Any();
        eventRemoval.Run();
        return seen;
    }

    template <class... Components>
    EntityHandle Make(Components... components) {
        const EntityHandle entity = world.CreateEntity();
        (entity.Set(components), ...);
        return entity;
    }

    EntityWorld world;
    std::optional<SystemsPipeline> pipeline;

private:
    bool AppendNamed(const SystemList& systems, std::initializer_list<std::string_view> names) {
        bool found = false;
        for (const SystemType* system : systems) {
            if (std::ranges::find(names, system->name) == names.end()) continue;
            pipeline->Append(system->create(), system->name);
            found = true;
        }
        return found;
    }

    SystemsPipeline eventRemoval{world, "EVENTS"};
};
