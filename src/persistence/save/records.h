#pragma once

// A saved world. Fields stand in the order of their members in the save's JSON text.

#include <optional>
#include <string>
#include <vector>

#include "engine/ecs/component.h"
#include "engine/time/date_time.h"

struct SaveComponent {
    /// Into `SaveTypes::types`.
    int typeIndex = 0;
    /// The component's own JSON text.
    std::string value;
};
RECORD(SaveComponent, typeIndex, value);

struct SaveEntity {
    std::vector<SaveComponent> components;
};
RECORD(SaveEntity, components);

struct SaveWorld {
    SharedList<SaveEntity> entities;
};
RECORD(SaveWorld, entities);

/// Full names of component types, in the order of first use.
struct SaveTypes {
    std::optional<std::vector<std::string>> types;

    /// The index of the type's name, which is appended when it is missing.
    int GetType(const ComponentType& type);
};
RECORD(SaveTypes, types);

struct SaveGame {
    SaveTypes types;
    SaveWorld world;
};
RECORD(SaveGame, types, world);

struct SaveSnapshot {
    DateTime date;
    SaveGame snapshot;
    std::string gameVersion;
    /// Seconds on the game clock. Of several saves, the start takes the longest played.
    double playingTime = 0;
};
RECORD(SaveSnapshot, date, snapshot, gameVersion, playingTime);

/// The component values of one entity.
struct EcsEntitySnapshot {
    ComponentList components;

    template <IComponent T>
    bool Has() const {
        for (const ComponentValue& value : components) {
            if (value.Is<T>()) return true;
        }
        return false;
    }
};

/// The text of the local save. `utcOffset` is written after the date.
std::string ToSaveText(const SaveSnapshot& save, TimeSpan utcOffset);

/// Whether a save may claim that much play: not below zero, and not more than anyone could have played.
bool IsPossiblePlayingTime(double seconds);

/// Throws `DataError` for a text that is not a save. A damaged component does not spoil the rest: it comes back with a
/// type index that names no type. A playing time that is not possible comes back as 0, and `damage` then says so.
SaveSnapshot FromSaveText(std::string_view text, std::string* damage = nullptr);
