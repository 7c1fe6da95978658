#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/reflect/json.h"
#include "engine/time/clock.h"

/// A file of JSON lines, each beginning with its time. A full file replaces "<file>.1", so there are never more than
/// two.
class Journal {
public:
    static constexpr std::uintmax_t fullSize = std::uintmax_t{256} * 1024;

    Journal(std::filesystem::path file, const IClock& clock) : file(std::move(file)), clock(clock) {}

    /// Adds a line with the members of `entry`. When the disk refuses, that is logged and the answer is false.
    bool Append(const Json& entry) const { return Append(entry, clock.Now().ToString()); }
    /// The same, with the time of the entry given: any thread may call it. On a file worker, it writes nothing once its
    /// item has been answered as late.
    bool Append(const Json& entry, const std::string& time) const;

private:
    std::filesystem::path file;
    const IClock& clock;
};
