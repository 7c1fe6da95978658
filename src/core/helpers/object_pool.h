#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "core/helpers/dispatcher.h"

/// Recycles copies of a template whose root carries a `T`. The scene owns them; a parked one is only deactivated.
template <class T>
class SceneObjectsPool : public Object {
public:
    explicit SceneObjectsPool(const SceneTemplate& source) : source(source) {}

    /// The member parked longest, reactivated, or else a new copy.
    T& CreateInstance() {
        std::erase_if(disabledList, [](const Ref<T>& parked) { return !parked; });
        if (disabledList.empty()) return *enabledList.emplace_back(&Engine::Current().loader.Instantiate<T>(source));
        T& member = *enabledList.emplace_back(disabledList.front());
        disabledList.pop_front();
        member.object.SetActive(true);
        return member;
    }

    /// A member that comes back by itself after `duration` seconds, unless it is returned sooner.
    T& CreateInstance(float duration) {
        T& member = CreateInstance();
        member.StartRoutine(RemoveWithDelay(this, duration, &member));
        return member;
    }

    /// Parks a member and returns it; null when it was not in use.
    T* RemoveInstance(T& instance) {
        const auto entry = std::ranges::find(enabledList, &instance, &Ref<T>::Get);
        if (entry == enabledList.end()) return nullptr;
        enabledList.erase(entry);
        disabledList.emplace_back(&instance);
        instance.object.SetActive(false);
        return &instance;
    }

    /// Parks it after `delay` seconds, whatever has become of it in the meantime.
    void RemoveInstance(T& instance, float delay) {
        Dispatcher::Instance().StartRoutine(RemoveWithDelay(this, delay, &instance));
    }

    void RemoveAllInstance() {
        for (const Ref<T>& member : std::vector(enabledList)) {
            if (member) RemoveInstance(*member);
        }
    }

    /// Forgets every member that still exists, leaving them in the scene as they are.
    void ClearPool() {
        std::erase_if(enabledList, [](const Ref<T>& member) { return static_cast<bool>(member); });
        disabledList.clear();
    }

    /// The members in use, in the order in which they were taken.
    const std::vector<Ref<T>>& EnabledList() const { return enabledList; }

private:
    static Routine RemoveWithDelay(Ref<SceneObjectsPool> pool, float duration, Ref<T> member) {
        co_await WaitForSeconds(duration);
        if (pool && member) pool->RemoveInstance(*member);
    }

    const SceneTemplate& source;
    std::vector<Ref<T>> enabledList;
    std::deque<Ref<T>> disabledList;
};
