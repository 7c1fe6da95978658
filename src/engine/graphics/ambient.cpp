/*
 * Works out scenery motion from the absolute time that it is given, so no error builds up and
 * skipped frames do no harm. `Spin` and `Bob` add their motion to the pose stored in `Awake`,
 * `Drift` overwrites the world pose, and `Smoke` moves no object but adds meshes to the draw list.
 */
#include "engine/graphics/ambient.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/paths/spline.h"

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

float Fraction(double cycles) {
    // The whole turns go while the value is still a double, so a long running time costs no
    // precision. Negative cycles wrap upwards: -0.25 gives 0.75.
    return static_cast<float>(cycles - std::floor(cycles));
}

}  // namespace

void Spin::Pose(double time) {
    object.localRotation = rest * glm::angleAxis(Fraction(time * speed / 360) * fullTurn, glm::normalize(axis));
}

void Bob::Awake() {
    restPosition = object.localPosition;
    restRotation = object.localRotation;
    // By place, so that neighbours do not move in step.
    phase = glm::dot(object.Position(), Vector3(0.37f, 0, 0.61f));
}

void Bob::Pose(double time) {
    const float angle = Fraction(time / period + phase) * fullTurn;
    object.localPosition = restPosition + move * std::sin(angle);
    object.localRotation = restRotation * EulerRotation(tilt * std::cos(angle));
}

void Drift::Pose(double time) {
    if (!path) return;
    const SplineSample sample = path->Evaluate(Fraction(start + time * speed / path->CalculateLength()));
    object.SetPosition(sample.position);
    if (facesForward) object.SetRotation(sample.Rotation());
}

void Smoke::Draw(DrawList& list) {
    const Vector3 source = object.Position();
    if (!model || !list.Sees(source, glm::length(travel) + size)) return;
    for (int puff = 0; puff < count; ++puff) {
        // Puffs are spread evenly over one lifetime: with four, they are a quarter apart.
        const float age = Fraction(list.time / lifetime + static_cast<double>(puff) / count);
        // Zero at both ends of a life, so a puff neither pops up nor vanishes at full size. At age
        // 0.5 it is about 0.93.
        const float swell = std::sqrt(age) * (1 - age * age * age) * 1.5f;
        // The wind takes a puff only as it slows down.
        const Vector3 position = source + travel * Vector3(age * age, age, age * age);
        const Matrix4 turned =
            glm::rotate(glm::translate(Matrix4(1), position), age + static_cast<float>(puff), Vector3(0, 1, 0));
        if (swell > 0) list.Add(model->GetMesh(), glm::scale(turned, Vector3(size * swell)), tint, false);
    }
}
