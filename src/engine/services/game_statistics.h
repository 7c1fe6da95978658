#pragma once

#include <string_view>

/// The outside service that collects how the game is played, and what goes wrong in it.
class IGameStatistics {
public:
    virtual ~IGameStatistics() = default;

    /// An event of severity "error".
    virtual void ErrorEvent(std::string_view message) = 0;
};
