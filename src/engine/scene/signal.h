#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

/// Calls its subscribers in the order in which they subscribed. Subscribing or unsubscribing during a call takes
/// effect with the next one.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`.
    void Subscribe(const Object& owner, Handler handler) {
        Change(nullptr).push_back({RefBase(&owner), true, handler});
    }
    /// For a subscriber that lives as long as the game, as systems do.
    void Subscribe(Handler handler) { Change(nullptr).push_back({{}, false, handler}); }
    void Unsubscribe(const Object& owner) { Change(&owner); }
    void Clear() { subscribers.reset(); }

    void operator()(Args... args) const {
        const auto current = subscribers;
        if (!current) return;
        for (const Subscriber& subscriber : *current) {
            if (subscriber.IsAlive()) subscriber.handler(args...);
        }
    }

private:
    struct Subscriber {
        RefBase owner;
        bool owned;
        Handler handler;

        bool IsAlive() const { return !owned || owner; }
    };

    /// Replaces the list by a copy without the dead and without the subscriptions of `leaving`.
    std::vector<Subscriber>& Change(const Object* leaving) {
        auto copy = std::make_shared<std::vector<Subscriber>>(subscribers ? *subscribers : std::vector<Subscriber>());
        std::erase_if(*copy, [leaving](const Subscriber& subscriber) {
            return !subscriber.IsAlive() || (leaving && subscriber.owner.Target() == leaving);
        });
        subscribers = copy;
        return *copy;
    }

    std::shared_ptr<std::vector<Subscriber>> subscribers;
};
