#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "engine/scene/object.h"

/// What an outside service says to a request. `value` means nothing after a failure.
template <class T = std::monostate>
struct Answer {
    T value{};
    /// Empty for a success.
    std::string error;

    bool Failed() const { return !error.empty(); }
};

/// Called exactly once, between passes, and never inside the call that asked.
template <class T = std::monostate>
using Reply = std::function<void(const Answer<T>&)>;

/// A reply that does nothing once `owner` has gone: a service may outlive the world that asked it.
template <class Handler>
auto WhileAlive(const Object& owner, Handler handler) {
    return [owner = RefBase(&owner), handler = std::move(handler)](const auto& answer) {
        if (owner) handler(answer);
    };
}
