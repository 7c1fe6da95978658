#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/reflect.h"

enum class KeyCode { None = 0, Escape = 27, N = 110 };
ENUM(KeyCode, None, Escape, N);

/// The keys that went down for the current frame. The platform reports them between frames.
class Keys {
public:
    void Press(KeyCode key) { pressed.push_back(key); }

    bool AnyKeyDown() const { return !down.empty(); }
    bool GetKeyDown(KeyCode key) const { return std::find(down.begin(), down.end(), key) != down.end(); }
    /// Like `GetKeyDown`, and whoever asks later in the frame no longer sees the key.
    bool Take(KeyCode key) { return std::erase(down, key) > 0; }

    void BeginFrame() { down.swap(pressed); }
    void EndFrame() { down.clear(); }

private:
    std::vector<KeyCode> pressed;
    std::vector<KeyCode> down;
};
