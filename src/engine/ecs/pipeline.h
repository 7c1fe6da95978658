#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/system.h"

/// An ordered list of systems over one world, run as one pass.
///
/// A system must give each entity that it creates a component before it returns; the pipeline checks that.
class SystemsPipeline {
public:
    /// Systems may also ask for whatever `outerServices` holds.
    SystemsPipeline(EntityWorld& world, std::string name, const Services* outerServices = nullptr);

    /// Refused after `Init`. `systemName` is for messages, and must outlive the pipeline.
    void Append(std::unique_ptr<System> system, std::string_view systemName);

    /// Appends a step that removes every component of that type.
    void RegisterOneFrame(const ComponentType& type);
    template <IComponent T>
    void RegisterOneFrame() {
        RegisterOneFrame(componentType<T>);
    }

    /// Offers `object` to the systems. Refuses null.
    template <class T>
    void Provide(T* object) {
        services.Provide(object);
    }

    /// Fills the injected members of the systems appended since the last call.
    void ResolveInjections();
    void Init();
    void Run();

private:
    struct Entry {
        std::unique_ptr<System> system;
        std::string_view name;
    };

    struct Step {
        IRunSystem* system;
        std::string_view name;
    };

    [[noreturn]] void FailEmptyEntity(std::string_view systemName, std::string_view phase) const;

    EntityWorld& world;
    std::string name;
    Services services;
    std::vector<Entry> entries;
    std::vector<Step> steps;
    std::size_t resolved = 0;
    bool initialised = false;
};
