#pragma once

// The world is right-handed with y up. An object with no rotation faces +z.

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/reflect.h"

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Data writes a vector as an array of its coordinates.
CUSTOM_TYPE(Vector2);
CUSTOM_TYPE(Vector3);

inline constexpr Quaternion noRotation{1, 0, 0, 0};

/// Rolls about z, then pitches about x, then turns about y. Angles in degrees.
Quaternion EulerRotation(Vector3 degrees);

/// The rotation that faces along `forward`, which must not be zero, and does not roll.
Quaternion LookRotation(Vector3 forward);
