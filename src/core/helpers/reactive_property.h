#pragma once

#include "engine/scene/signal.h"

/// A value that tells its subscribers of every write, also of one that changes nothing.
template <class T>
class ReactiveProperty {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = newValue;
        OnChanged(newValue);
    }

    Signal<const T&> OnChanged;

private:
    T value{};
};
