#pragma once

#include <array>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/services.h"
#include "engine/ecs/filter.h"

/// A member of a system that its pipeline fills before the system first runs.
class Injection {
public:
    virtual void Resolve(EntityWorld& world, const Services& services) = 0;

protected:
    Injection() = default;
    Injection(const Injection&) = delete;
    ~Injection() = default;
};

/// What the two kinds of system share. Systems are made without arguments, and declare what they need as
/// `EntityFilter` and `Injected` members initialised with `{this}`.
class System {
public:
    System() = default;
    System(const System&) = delete;
    virtual ~System() = default;

    void Request(Injection& injection) { injections.push_back(&injection); }
    void ResolveInjections(EntityWorld& ownWorld, const Services& services);

protected:
    EntityWorld& World() const { return *world; }

private:
    EntityWorld* world = nullptr;
    std::vector<Injection*> injections;
};

/// Runs once, when its pipeline is initialised.
class IInitSystem : public virtual System {
public:
    virtual void Init() = 0;
};

/// Runs on every pass.
class IRunSystem : public virtual System {
public:
    virtual void Run() = 0;
};

/// A shared object that the pipeline, the engine or the platform provides. Using one that nothing provides throws.
template <class T>
class Injected final : private Injection {
public:
    explicit Injected(System* owner) { owner->Request(*this); }

    explicit operator bool() const { return object != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Require(object != nullptr, "Nothing provides {}", TypeName<T>());
        return *object;
    }

private:
    void Resolve(EntityWorld&, const Services& services) override { object = services.Find<T>(); }

    T* object = nullptr;
};

/// Terms of an `EntityFilter`: types that must be present but are not handed out, and types that must be absent.
template <class... Types>
struct With {};
template <class... Types>
struct Without {};

namespace filter_terms {

template <class... Types>
struct List {
    static std::array<const ComponentType*, sizeof...(Types)> RunTimeTypes() { return {&componentType<Types>...}; }

    template <class... Others>
    List<Types..., Others...> operator+(List<Others...>) const;
};

template <class Term>
struct Sort {
    using Included = List<Term>;
    using Excluded = List<>;
    using Columns = std::conditional_t<std::is_empty_v<Term>, List<>, List<Term>>;
};

template <class... Types>
struct Sort<With<Types...>> {
    using Included = List<Types...>;
    using Excluded = List<>;
    using Columns = List<>;
};

template <class... Types>
struct Sort<Without<Types...>> {
    using Included = List<>;
    using Excluded = List<Types...>;
    using Columns = List<>;
};

template <class Columns>
class RowIterator : public Filter::Iterator {
    using Filter::Iterator::Iterator;
};

template <class First, class... Rest>
class RowIterator<List<First, Rest...>> : public Filter::Iterator {
public:
    using Filter::Iterator::Iterator;

    std::tuple<EntityHandle, First&, Rest&...> operator*() const {
        return {Filter::Iterator::operator*(), Component<First>(), Component<Rest>()...};
    }
};

}  // namespace filter_terms

/// A typed view of the world's `Filter` over `Terms`: component types, `With<...>` and `Without<...>`.
///
/// A row is the entity followed by a reference to each listed component that has fields; tags are left out:
///
///     EntityFilter<CityComponent, CapacityComponent, Without<LockComponent>> cities{this};
///     for (auto [city, stock] : cities) ...
///
/// When no listed component has fields a row is the bare `EntityHandle`, which `Entities()` gives in any case.
template <class... Terms>
class EntityFilter final : private Injection {
    using Included = decltype((typename filter_terms::Sort<Terms>::Included{} + ...));
    using Excluded = decltype((typename filter_terms::Sort<Terms>::Excluded{} + ...));
    using Columns = decltype((typename filter_terms::Sort<Terms>::Columns{} + ...));

public:
    explicit EntityFilter(System* owner) { owner->Request(*this); }
    explicit EntityFilter(EntityWorld& world) { Bind(world); }

    bool Empty() const { return filter->Empty(); }
    bool Any() const { return !Empty(); }
    int EntityCount() const { return filter->EntityCount(); }
    EntityHandle Entity(int index) const { return filter->Entity(index); }
    Filter& Entities() const { return *filter; }

    filter_terms::RowIterator<Columns> begin() const { return filter_terms::RowIterator<Columns>(*filter); }
    std::default_sentinel_t end() const { return {}; }

private:
    void Resolve(EntityWorld& world, const Services&) override { Bind(world); }
    void Bind(EntityWorld& world) {
        filter = &world.FindOrCreateFilter(Included::RunTimeTypes(), Excluded::RunTimeTypes());
    }

    Filter* filter = nullptr;
};
