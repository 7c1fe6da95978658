#pragma once

// What a restore lets into the world: only numbers that the game itself could have made. A save damaged on the disk,
// edited, or written by a faulty version may hold others, and the arithmetic of the game spreads them: a NaN never goes
// away, and a price below zero takes money that was never spent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/component.h"
#include "engine/ecs/entity.h"

/// Brings each number of a component that a save brought back into what the game could have made. A number that the
/// game never makes (a floating-point one that is not finite, or any outside the range of its field, with a currency
/// never below zero) takes the value that `preset` gives that field, or, where that one will not do either, the nearest
/// that will, counting from zero for one that is no number. A currency and a level take the nearest at once, so a
/// debt comes back as nothing and a level beyond the last as the last. An amount that grew beyond the largest double
/// keeps the largest. `preset` is a record of the same type: what the presets made, or the type's default. Tells each
/// number that it changes in `faults`.
///
/// A level or an index whose bound stands in another component of the entity, such as the length of a table of
/// prices, asks `elsewhere` for that bound by the component's type name and the field's; without an answer it keeps
/// only its least.
using BoundElsewhere = std::function<std::optional<double>(std::string_view typeName, std::string_view field)>;
void KeepValuesInRange(const ComponentType& type, void* record, const void* preset, std::vector<std::string>& faults,
                       const BoundElsewhere& elsewhere = {});

/// The count that a field gives as a bound: a number's value, a list's or a map's length. Empty for other kinds.
std::optional<double> CountIn(const TypeInfo& type, const void* value);

/// Bounds from the components that `entity` holds now, which for an entity of the presets include its tables.
BoundElsewhere BoundsOn(EntityHandle entity);
